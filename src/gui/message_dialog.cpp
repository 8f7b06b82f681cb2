/*
 * Shows the program's modal messages and questions one at a time, on screen or through answerers
 * set in their place. A message raised while a box is open waits in a queue; the outermost box, as
 * it closes, delivers the waiting messages in order. Questions and plain boxes mark a box open but
 * never queue. The answerers, the OK caption and the queue are function-local statics shared by
 * every call.
 */
#include "gui/message_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>

namespace vkm::messages {

namespace {
// Empty until setAnswerer; while set, it takes every message and question in place of the screen.
std::function<void(const QString&)>& answerer()
{
    static std::function<void(const QString&)> current;
    return current;
}

std::function<bool(const QString&)>& questionAnswerer()
{
    static std::function<bool(const QString&)> current;
    return current;
}

// The skinned dialog: the text, OK, and Cancel when `cancelText` is not empty. True when OK was chosen.
bool runDialog(QWidget* parent, const QString& text, const QFont& font, const QString& okText,
               const QString& cancelText)
{
    QDialog dialog(parent, Qt::FramelessWindowHint | Qt::Dialog);
    dialog.setObjectName(QStringLiteral("FormMessageDialog"));
    dialog.setStyleSheet(QStringLiteral("QDialog { background: #161616; border: 1px solid rgb(249,100,1); }"
                                        "QLabel { color: white; }"
                                        "QPushButton { color: white; background: #2a2a2a; border: 1px solid "
                                        "rgb(249,100,1); padding: 4px 24px; }"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(QStringLiteral("lbl_Message"));
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(320);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(okText, &dialog);
    ok->setObjectName(QStringLiteral("Btn_MessageOK"));
    ok->setFont(font);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    buttons->addWidget(ok);
    // An empty cancelText gives the one-button message box, as deliver uses it.
    if (!cancelText.isEmpty()) {
        auto* cancel = new QPushButton(cancelText, &dialog);
        cancel->setObjectName(QStringLiteral("Btn_MessageCancel"));
        cancel->setFont(font);
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        buttons->addWidget(cancel);
    }
    layout->addWidget(label);
    layout->addLayout(buttons);
    layout->setAlignment(buttons, Qt::AlignCenter);
    // exec runs a nested event loop until the dialog closes; any result but Accepted counts as
    // false.
    return dialog.exec() == QDialog::Accepted;
}

QString& okCaption()
{
    static QString current;
    return current;
}

// A message that waits for the one open to be closed.
struct WaitingMessage {
    QPointer<QWidget> parent;
    QString text;
    QFont font;
};

struct OpenBoxes {
    // True while any OpenBox lives, so show queues instead of opening a second box.
    bool open = false;
    std::deque<WaitingMessage> waiting;
};

OpenBoxes& boxes()
{
    static OpenBoxes current;
    return current;
}

void deliver(QWidget* parent, const QString& text, const QFont& font)
{
    if (answerer())
        answerer()(text);
    else
        runDialog(parent, text, font, okCaption(), QString());
}

// Marks a box open while it lives; the last one closed shows the messages that waited, in turn.
class OpenBox {
public:
    // Only the box opened while none was open is outermost; boxes opened inside it leave the queue
    // to it.
    OpenBox() : outermost_(!boxes().open) { boxes().open = true; }
    ~OpenBox()
    {
        if (!outermost_)
            return;
        // open stays true during these deliveries, so a message raised from within one is queued
        // and picked up by this same loop.
        while (!boxes().waiting.empty()) {
            // Copied, because pop_front destroys the front element.
            const WaitingMessage next = boxes().waiting.front();
            boxes().waiting.pop_front();
            deliver(next.parent, next.text, next.font);
        }
        boxes().open = false;
    }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

private:
    bool outermost_;
};

} // namespace

void setOkText(const QString& text)
{
    okCaption() = text;
}

void setAnswerer(std::function<void(const QString& text)> newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

void setQuestionAnswerer(std::function<bool(const QString& text)> newAnswerer)
{
    questionAnswerer() = std::move(newAnswerer);
}

void show(QWidget* parent, const QString& text, const QFont& font)
{
    if (boxes().open) {
        // Only waiting texts are compared: with "A" open, showing "B" twice queues "B" once, while
        // showing "A" again still queues it.
        const bool alreadyWaiting =
            std::any_of(boxes().waiting.begin(), boxes().waiting.end(),
                        [&text](const WaitingMessage& waiting) { return waiting.text == text; });
        if (!alreadyWaiting)
            boxes().waiting.push_back({parent, text, font});
        return;
    }
    const OpenBox open;
    deliver(parent, text, font);
}

bool ask(QWidget* parent, const QString& text, const QFont& font, const QString& okText, const QString& cancelText)
{
    // Not queued: a question opens even while another box is open, as a nested box.
    const OpenBox open;
    if (questionAnswerer())
        return questionAnswerer()(text);
    if (answerer()) {
        answerer()(text);
        // With only a message answerer set, the question is declined.
        return false;
    }
    return runDialog(parent, text, font, okText, cancelText);
}

void showPlain(QWidget* parent, const QString& text)
{
    const OpenBox open;
    if (answerer()) {
        answerer()(text);
        return;
    }
    QMessageBox::information(parent, QString(), text, QMessageBox::Ok);
}

} // namespace vkm::messages

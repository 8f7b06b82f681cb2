#include "gui/message_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vkm::messages {

namespace {
std::function<void(const QString&)>& answerer()
{
    static std::function<void(const QString&)> current;
    return current;
}
} // namespace

void setAnswerer(std::function<void(const QString& text)> newAnswerer) { answerer() = std::move(newAnswerer); }

void show(QWidget* parent, const QString& text, const QFont& font)
{
    if (answerer()) {
        answerer()(text);
        return;
    }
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
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("Btn_MessageOK"));
    ok->setFont(font);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(label);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    dialog.exec();
}

void showPlain(QWidget* parent, const QString& text)
{
    if (answerer()) {
        answerer()(text);
        return;
    }
    QMessageBox::information(parent, QString(), text, QMessageBox::Ok);
}

} // namespace vkm::messages

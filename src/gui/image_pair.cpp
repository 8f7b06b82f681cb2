#include "gui/image_pair.h"

#include "gui/skin.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace vkm {

namespace {

// Space and Enter on a caption holding the focus act as a click on it.
class ActivationKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        auto* caption = static_cast<CaptionLabel*>(watched);
        if (caption->isEnabled())
            emit caption->clicked();
        return true;
    }
};

// Takes the focus policy away from `label` while it lives, so that QLabel makes no text document.
class NoFocusWhile {
public:
    explicit NoFocusWhile(QLabel* label) : label_(label), policy_(label->focusPolicy())
    {
        label_->setFocusPolicy(Qt::NoFocus);
    }
    ~NoFocusWhile() { label_->setFocusPolicy(policy_); }
    NoFocusWhile(const NoFocusWhile&) = delete;
    NoFocusWhile& operator=(const NoFocusWhile&) = delete;

private:
    QLabel* label_;
    Qt::FocusPolicy policy_;
};

} // namespace

CaptionLabel::CaptionLabel(const QString& objectName, QWidget* parent) : QLabel(parent)
{
    setObjectName(objectName);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus); // Tab reaches every caption; a click leaves the focus where it is
    installEventFilter(new ActivationKeys(this));
}

void CaptionLabel::setText(const QString& text)
{
    const NoFocusWhile plainText(this);
    QLabel::setText(text);
}

bool CaptionLabel::event(QEvent* event)
{
    if (event->type() != QEvent::Polish)
        return QLabel::event(event);
    const NoFocusWhile plainText(this);
    return QLabel::event(event);
}

void CaptionLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    const QString shown = text();
    const NoFocusWhile plainText(this);
    QLabel::setText(QString()); // a text set anew, without the focus, leaves no document
    QLabel::setText(shown);
}

void CaptionLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void CaptionLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit left();
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

ImagePair ImagePair::create(QWidget* parent, const QString& imageName, const QString& captionName,
                            const QString& pictureName)
{
    ImagePair pair;
    pair.image = new QLabel(parent);
    pair.image->setObjectName(imageName);
    pair.caption = new CaptionLabel(captionName, parent);
    pair.setPicture(pictureName);
    pair.caption->resize(pair.image->size());
    return pair;
}

void ImagePair::setPicture(const QString& pictureName) const
{
    showSkinPicture(image, pictureName);
    if (const QPixmap picture = image->pixmap(); !picture.isNull())
        image->resize(picture.size());
}

void ImagePair::place(int x, int y) const
{
    image->move(x, y);
    caption->setGeometry(x, y, image->width(), image->height());
    caption->raise();
}

void ImagePair::setVisible(bool visible) const
{
    image->setVisible(visible);
    caption->setVisible(visible);
}

} // namespace vkm

namespace vkm {

namespace {
// The bar of the SetS pictures covers columns 4 to 6.
constexpr int SelectionBarClearance = 10;
// Room kept free between a caption and its plate's edges (or the selection bar).
constexpr int CaptionGap = 4;
constexpr qreal SmallestFontPoints = 6;
constexpr qreal FontStepPoints = 0.5;
} // namespace

QFont fontFittingRoom(QFont font, const QString& text, int room)
{
    const qreal full = font.pointSizeF();
    const int fullWidth = QFontMetrics(font).horizontalAdvance(text);
    if (fullWidth <= room || full <= SmallestFontPoints)
        return font;
    // Size `full - step * FontStepPoints` is taken when it fits or is the smallest; the first step that is.
    const auto sizeOfStep = [full](int step) { return full - step * FontStepPoints; };
    const auto taken = [&](int step) {
        font.setPointSizeF(sizeOfStep(step));
        return sizeOfStep(step) <= SmallestFontPoints || QFontMetrics(font).horizontalAdvance(text) <= room;
    };
    // Every size tried is a font of its own to load, so start near the size the width shrinks in proportion to,
    // and step from there.
    const qreal proportional = full * std::max(room, 0) / fullWidth;
    int step = std::max(1, static_cast<int>(std::ceil((full - proportional) / FontStepPoints)));
    if (taken(step)) {
        while (step > 1 && taken(step - 1))
            --step;
    } else {
        do
            ++step;
        while (!taken(step));
    }
    font.setPointSizeF(sizeOfStep(step));
    return font;
}

void ImagePair::clearSelectionBar() const
{
    caption->setContentsMargins(SelectionBarClearance, 0, 0, 0);
}

void ImagePair::fitCaption() const
{
    caption->setFont(
        fontFittingRoom(caption->font(), caption->text(), caption->contentsRect().width() - 2 * CaptionGap));
}

} // namespace vkm

#include "gui/picture_label.h"

#include <QPaintEvent>
#include <QPainter>

namespace vkm {

void PictureLabel::setPicture(const QImage& picture)
{
    picture_ = picture;
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel());
    if (!picture_.isNull())
        resize(picture_.size());
    update();
}

QSize PictureLabel::sizeHint() const
{
    return picture_.isNull() ? QLabel::sizeHint() : picture_.size();
}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // Only inside the window's shape: where the window system takes the shape from per-pixel transparency
    // (Wayland) rather than from the mask, what lies outside must stay unpainted.
    if (const QRegion shape = window()->mask(); !shape.isEmpty())
        painter.setClipRegion(shape.translated(-mapTo(window(), QPoint(0, 0))));
    const QRect area = event->rect() & picture_.rect();
    painter.drawImage(area.topLeft(), picture_, area);
}

} // namespace vkm

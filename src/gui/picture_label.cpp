#include "gui/picture_label.h"

#include <QPaintEvent>
#include <QPainter>

namespace vkm {

void PictureLabel::setPicture(const QImage& picture)
{
    picture_ = picture;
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
    const QRect area = event->rect() & picture_.rect();
    painter.drawImage(area.topLeft(), picture_, area);
}

} // namespace vkm

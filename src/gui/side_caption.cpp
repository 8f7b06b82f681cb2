#include "gui/side_caption.h"

#include <QLabel>

namespace vkm {

void setCaptionBesidePicture(QLabel* caption, int pictureWidth, const QString& text)
{
    const int gap = 6;
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setIndent(pictureWidth + gap);
    caption->setText(text);
    caption->adjustSize();
}

} // namespace vkm

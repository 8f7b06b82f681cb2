/*
 * Left-aligns the caption, indents its text by the picture width plus six pixels, then sizes the
 * label to fit.
 */
#include "gui/side_caption.h"

#include "gui/image_pair.h"

namespace vkm {

void setCaptionBesidePicture(CaptionLabel* caption, int pictureWidth, const QString& text)
{
    const int gap = 6;
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setIndent(pictureWidth + gap);
    caption->setText(text);
    caption->adjustSize();
}

} // namespace vkm

#pragma once

#include <QString>

namespace vkm {

class CaptionLabel;

// The caption of a check or radio picture starts at the picture's left so that a click on either hits it;
// its text starts a small gap right of the picture, whatever the font.
void setCaptionBesidePicture(CaptionLabel* caption, int pictureWidth, const QString& text);

} // namespace vkm

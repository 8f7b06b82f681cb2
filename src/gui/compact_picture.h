#pragma once

#include <QImage>

namespace vkm {

// `picture` in fewer bytes a pixel, for the large pictures a window keeps while it shows them. An opaque picture
// of at most 256 colours keeps one byte a pixel and every colour; one whose colours beyond its 256 commonest
// each lie within a few steps a channel of one of those keeps one byte a pixel and draws the rare colours as
// their nearest common one; any other opaque picture keeps two bytes a pixel, each channel within 4 steps of
// 255 of its colour. A picture with see-through pixels is returned as it is.
QImage compactPicture(const QImage& picture);

} // namespace vkm

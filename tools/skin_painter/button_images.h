#pragma once

#include "skin_style.h"

namespace vkm::skin {

// Looks of one button: normal, under the pointer, pressed or current.
enum class ButtonState { Normal, Hover, Pressed };

// A rounded button plate in the given state, drawn over the whole image.
void drawPlate(QPainter& painter, const QRectF& rect, qreal radius, ButtonState state, const Palette& palette);

// Writes every set-independent button, check, option, bar, swatch-frame, gun preset and stage-marker image.
void paintButtonImages(const QString& folder, const Palette& palette);

} // namespace vkm::skin

#pragma once

#include "skin_style.h"

#include <QPoint>
#include <array>

namespace vkm::skin {

inline constexpr QSize MousePictureSize(700, 500);
inline constexpr QSize KeyLabelSize(170, 27);

// Where the key label of one mouse button sits, in the coordinates of the mouse picture.
struct KeyLabelPlace {
    QPoint topLeft;
    bool shown = false;
};

// Label places of the buttons 1..12 (index 0 is button 1).
using KeyLabelPlaces = std::array<KeyLabelPlace, 12>;

// Where the mouse of the picture lies, in the picture's coordinates.
inline constexpr QRectF MouseOutline(228, 36, 246, 440);

// The mouse without shadow and leader lines: shell, buttons, wheel, DPI button, side buttons and light strip,
// in the picture's coordinates. The application icon draws it too.
void drawMouse(QPainter& painter, const Palette& palette);

// Page 1: the top view of the mouse with a leader line from each shown button to its label.
QImage mousePicture(const Palette& palette, const KeyLabelPlaces& labels);

} // namespace vkm::skin

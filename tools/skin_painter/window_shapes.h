#pragma once

#include "skin_style.h"

#include <QPainterPath>

namespace vkm::skin {

// Window geometry shared with the layout: the window, its title bar, page button column and content area.
inline constexpr QSize WindowSize(1030, 662);
inline const QRectF TitleBarRect(4, 8, 1022, 58);
inline const QRectF SidebarRect(16, 76, 130, 572);
inline const QRectF ContentRect(160, 76, 856, 572);
// The visible panel of the dialog picture "Msg" (the dialog buttons of the layout sit in it).
inline constexpr QSize DialogSize(1000, 660);
inline const QRectF DialogPanelRect(290, 220, 420, 220);

// The outline of the main window: a rounded body with a raised tab in the middle of the top edge and two
// cut corners.
QPainterPath windowOutline();

// Paints every pixel outside `outline` pure maroon. The test of a pixel is its centre, without smoothing, so
// the edge is either maroon or the picture's own colour, never a blend of the two.
void clearOutside(QImage& image, const QPainterPath& outline);

// The window background "L<n>_BackGround".
QImage windowBackground(const Palette& palette);
// The dialog background "Msg": maroon with one rounded panel.
QImage dialogBackground(const Palette& palette);

} // namespace vkm::skin

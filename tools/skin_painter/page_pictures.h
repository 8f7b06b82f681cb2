#pragma once

#include "skin_style.h"

#include "shell/layout_ini.h"

namespace vkm::skin {

// The page pictures of one set: panels placed around the controls of the set's layout section.
QImage advancedPagePicture(const Palette& palette, const LayoutSection& layout); // L<n>_Back2, 800 x 374
QImage lightingPagePicture(const Palette& palette, const LayoutSection& layout); // L<n>_Back3, 804 x 378
QImage macroPagePicture(const Palette& palette, const LayoutSection& layout);    // L<n>_Back4, 802 x 376
QImage firePagePicture(const Palette& palette, const LayoutSection& layout);     // L<n>_Back5, 720 x 650

// Set-independent pictures.
// "Update", 540 x 102; `webLink` is where the page's web link label lies, in the picture's coordinates.
QImage updatePicture(const Palette& palette, const QRect& webLink);
// The size of that label (Btn_WebLink) on the update page.
inline constexpr QSize WebLinkSize(200, 30);
QImage insertPanelPicture(const Palette& palette, int kind);        // 0 delay, 1 key, 2 X/Y; 207 x 162
QImage loadingFrame(const Palette& palette, int frame, int frames); // "Loading_nn", 200 x 192

} // namespace vkm::skin

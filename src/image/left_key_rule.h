#pragma once

#include "image/image_state.h"

namespace vkm {

// Code of the left mouse button. A profile must keep its last one, or the mouse could no longer be used to
// click; a profile that has none (the game mode of the shipped image) is free to change.
inline const QString LeftButtonCode = QStringLiteral("01010000");

// True when giving `code` to `button` (0..11) of `profile` (0..2) would take away the profile's last left
// button: the button holds the left-button code, the new code is another, and no other button of the
// profile holds it.
bool removesLastLeftButton(const KeyCodeTexts& texts, int profile, int button, const QString& code);

// Which profiles (0..2) the rule covers. The picture view covers office mode always and game mode when the
// layout's ModeBCheckLeftKey is not 0; the engineering grid covers office mode only.
bool pictureViewKeepsLeftButton(int profile, int modeBCheckLeftKey);
bool gridViewKeepsLeftButton(int profile);

} // namespace vkm

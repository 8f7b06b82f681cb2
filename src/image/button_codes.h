#pragma once

#include "image/image_state.h"

namespace vkm {

inline constexpr int ProfileCount = 3;

// The code text of `button` (0..11) of `profile` (0..2), and setting it as text and as the four bytes of
// the button in the profile section copy.
QString buttonCode(const KeyCodeTexts& texts, int profile, int button);
void setButtonCode(ImageState& state, int profile, int button, const QString& code);

} // namespace vkm

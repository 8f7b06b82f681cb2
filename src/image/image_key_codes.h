#pragma once

#include "image/image_layout.h"

#include <QString>
#include <array>

namespace vkm {

// The 45 key function codes of an image in the order of the editor's key-code texts: the twelve buttons
// of Profile1, Profile2 and Profile3, then the nine combination-key slots.
inline constexpr std::size_t ImageKeyCodeCount = 3 * image::ButtonsPerProfile + image::ComboKeyCount;
static_assert(ImageKeyCodeCount == 45);

std::array<QString, ImageKeyCodeCount> imageKeyCodeTexts(const DeviceImage& image);

} // namespace vkm

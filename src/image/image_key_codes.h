#pragma once

#include "image/image_layout.h"
#include "image/key_code_settings.h"

#include <QString>
#include <array>

namespace vkm {

// The 45 key function codes of an image in the order of the editor's key-code texts: the twelve buttons
// of Profile1, Profile2 and Profile3, then the nine combination-key slots.
inline constexpr std::size_t ImageKeyCodeCount = 3 * image::ButtonsPerProfile + image::ComboKeyCount;
static_assert(ImageKeyCodeCount == 45);

std::array<QString, ImageKeyCodeCount> imageKeyCodeTexts(const DeviceImage& image);

// Repeat counts and delays of the three fire keys as the identity block stores them (image byte
// 486 + 3(n-1) = repeat - 1, the next two bytes the delay, big-endian); the continue flags come from the
// button codes, so they are left off.
std::array<FireKeySetting, 3> imageFireKeys(const DeviceImage& image);

} // namespace vkm

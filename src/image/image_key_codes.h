#pragma once

#include "image/image_layout.h"
#include "image/key_code_settings.h"
#include "image/key_codes.h"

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
std::array<FireKeySetting, 3> identityFireKeys(const IdentityBlock& identity);

// The fire key (0..2) a class-06 code is named after: the first whose repeat count and delay it carries.
std::optional<std::size_t> fireKeyOfCode(const KeyCodeBytes& code, const std::array<FireKeySetting, 3>& fireKeys);

struct ImageCopies;

// The fire-key settings from the editor's copies, so that a fire key chosen in the key menu carries what the
// mouse stores: repeat counts and delays from the identity block; each continue flag from the last button
// of Profile1..3 named after that fire key (off when none is).
void fillFireKeySettings(KeyCodeSettings& settings, const ImageCopies& copies);

} // namespace vkm

#pragma once

#include "image/image_layout.h"

#include <cstdint>

namespace vkm {

// Patch checksum: the 16-bit sum of the 512 patch-code bytes XOR 0x015A.
std::uint16_t patchChecksum(const PatchCodeBuffer& code);

// Rebuilds the patch header for `code`: bytes 0..5 = 04 00 02 00 00 1A, bytes 6..7 = the patch checksum
// (high byte first); bytes 8..15 keep what they hold.
void buildPatchHeader(PatchHeaderBuffer& header, const PatchCodeBuffer& code);

} // namespace vkm

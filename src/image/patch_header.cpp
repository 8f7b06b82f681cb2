/*
 * Computes the patch checksum from the patch code and writes it into the header after the fixed
 * six-byte start.
 */
#include "image/patch_header.h"

#include <algorithm>
#include <numeric>

namespace vkm {

namespace {
constexpr std::uint16_t PatchChecksumMask = 0x015A;
constexpr Bytes<6> PatchHeaderStart{0x04, 0x00, 0x02, 0x00, 0x00, 0x1A};
} // namespace

std::uint16_t patchChecksum(const PatchCodeBuffer& code)
{
    const unsigned sum = std::accumulate(code.begin(), code.end(), 0u);
    // The sum is cut to 16 bits first. Example: a sum of 0x1234 gives 0x1234 ^ 0x015A = 0x136E.
    return static_cast<std::uint16_t>((sum & 0xFFFFu) ^ PatchChecksumMask);
}

void buildPatchHeader(PatchHeaderBuffer& header, const PatchCodeBuffer& code)
{
    std::ranges::copy(PatchHeaderStart, header.begin());
    const std::uint16_t checksum = patchChecksum(code);
    // High byte first: 0x136E stores 0x13 in byte 6 and 0x6E in byte 7.
    header[6] = static_cast<std::uint8_t>(checksum >> 8);
    header[7] = static_cast<std::uint8_t>(checksum & 0xFF);
}

} // namespace vkm

/*
 * Computes, checks and stores the one-byte checksum that each checksummed section keeps in its
 * last byte.
 */
#include "image/section_checksum.h"

#include <numeric>

namespace vkm {

namespace {
constexpr std::uint8_t ChecksumMask = 0x5A;
}

std::uint8_t sectionChecksum(std::span<const std::uint8_t> section)
{
    if (section.empty())
        return ChecksumMask;
    // Example: for the section 01 02 03 plus the checksum byte, the sum is 6 and 0x06 ^ 0x5A =
    // 0x5C.
    const unsigned sum = std::accumulate(section.begin(), section.end() - 1, 0u);
    return static_cast<std::uint8_t>((sum & 0xFFu) ^ ChecksumMask);
}

bool isSectionValid(std::span<const std::uint8_t> section)
{
    return !section.empty() && section.back() == sectionChecksum(section);
}

void writeSectionChecksum(std::span<std::uint8_t> section)
{
    if (!section.empty())
        section.back() = sectionChecksum(section);
}

} // namespace vkm

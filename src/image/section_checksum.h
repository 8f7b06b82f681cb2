#pragma once

#include <cstdint>
#include <span>

namespace vkm {

// Checksum of a Vendor, User or Profile section: the low 8 bits of the sum of every byte but the last,
// XOR 0x5A. The last byte of the section holds it.
std::uint8_t sectionChecksum(std::span<const std::uint8_t> section);

// True when the section's last byte holds its checksum. An empty span is never valid.
bool isSectionValid(std::span<const std::uint8_t> section);

// Computes the checksum over all but the last byte and stores it in the last byte (nothing for an empty span).
void writeSectionChecksum(std::span<std::uint8_t> section);

} // namespace vkm

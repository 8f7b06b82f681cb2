#pragma once

#include <cstdint>

namespace vkm {

// Bit helpers of the settings pages; the bit number is taken modulo 32.
inline constexpr bool TestBit(std::uint32_t value, unsigned bit)
{
    return (value >> (bit % 32)) & 1u;
}
inline constexpr std::uint32_t SetBit(std::uint32_t value, unsigned bit)
{
    return value | (1u << (bit % 32));
}
inline constexpr std::uint32_t ClearBit(std::uint32_t value, unsigned bit)
{
    return value & ~(1u << (bit % 32));
}

} // namespace vkm

#pragma once

#include "image/key_codes.h"

#include <cstdint>

namespace vkm {

// Key function codes without parameters: the menu entry that yields each and the language key of its name.

// The code as one number, byte 1 in the top byte (0x01010000 is the left button).
inline std::uint32_t keyCodeValue(const KeyCodeBytes& bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

inline KeyCodeBytes keyCodeBytesOf(std::uint32_t code)
{
    return {static_cast<std::uint8_t>(code >> 24), static_cast<std::uint8_t>(code >> 16),
            static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
}

// The fixed code of a menu tag, or nothing when the tag has no fixed code.
std::optional<std::uint32_t> fixedCodeOfTag(int tag);

// The language key naming a fixed code ("Str277" for 00000000), or nullptr when the code is not fixed.
const char* fixedCodeNameKey(std::uint32_t code);

} // namespace vkm

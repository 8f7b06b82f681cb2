#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace vkm {

// An indicator or lighting colour as the image stores it: red, green, blue, one byte each.
struct RgbColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

inline RgbColour colourAt(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return {bytes[offset], bytes[offset + 1], bytes[offset + 2]};
}

// "RRGGBB" in upper-case hexadecimal digits.
QString colourText(const RgbColour& colour);
// The colour of six hexadecimal digits ("ff8000", an optional leading "#"), or nothing.
std::optional<RgbColour> parseColourText(const QString& text);

} // namespace vkm

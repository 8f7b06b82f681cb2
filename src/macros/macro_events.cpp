/*
 * Gives the byte length of each event code and uses it to step through a stream to its end.
 */
#include "macros/macro_events.h"

#include <algorithm>

namespace vkm::macro {

std::optional<std::size_t> eventLength(std::uint8_t code)
{
    switch (code) {
    case EndCode:
    case RepeatEnd:
    // The one-byte codes also cover the mouse-button events: 0x20 plus a button bit, with 0x80
    // added for a press.
    case 0xA1:
    case 0xA2:
    case 0xA4:
    case 0xA8:
    case 0xB0:
    case 0x21:
    case 0x22:
    case 0x24:
    case 0x28:
    case 0x30:
        return 1;
    case ModifierPress:
    case ModifierRelease:
    case KeyPress:
    case KeyRelease:
    case RepeatStart:
        return 2;
    case Delay:
    case PointerMove:
        return 3;
    default:
        return std::nullopt;
    }
}

std::optional<std::size_t> streamLength(std::span<const std::uint8_t> bytes)
{
    const std::size_t window = std::min(bytes.size(), MaxStreamLength);
    std::size_t position = 0;
    while (position < window) {
        const std::uint8_t code = bytes[position];
        const auto length = eventLength(code);
        // For 81 05 33, the unknown byte 0x33 ends the stream, giving a length of 3.
        if (code == EndCode || !length)
            return position + 1;
        position += *length;
    }
    return std::nullopt;
}

} // namespace vkm::macro

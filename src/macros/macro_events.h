#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vkm::macro {

// Event codes of a macro event stream. Each event is its code byte and 0..2 parameter bytes; the stream
// ends with EndCode.
inline constexpr std::uint8_t EndCode = 0x00;
inline constexpr std::uint8_t ModifierPress = 0x81;
inline constexpr std::uint8_t ModifierRelease = 0x01;
inline constexpr std::uint8_t KeyPress = 0x82;
inline constexpr std::uint8_t KeyRelease = 0x02;
inline constexpr std::uint8_t Delay = 0xFE;       // milliseconds, 16 bits, high byte first
inline constexpr std::uint8_t PointerMove = 0x04; // X then Y, signed bytes
inline constexpr std::uint8_t RepeatStart = 0xFD; // repeat count
inline constexpr std::uint8_t RepeatEnd = 0xFC;

// Mouse-button events: 0x20 plus the button bit, plus 0x80 for a press.
inline constexpr std::uint8_t ButtonRelease = 0x20;
inline constexpr std::uint8_t ButtonPressFlag = 0x80;
inline constexpr std::uint8_t LeftPress = 0xA1;
inline constexpr std::uint8_t LeftRelease = 0x21;

inline constexpr std::size_t MaxStreamLength = 256;

// The number of bytes of the event that `code` starts, or nothing when `code` is not an event code.
std::optional<std::size_t> eventLength(std::uint8_t code);

// The length of the stream at the start of `bytes` (at most its first MaxStreamLength bytes), counting
// its end: the first end code, or the first byte that is not an event code, which is taken as the end.
// Nothing when the window ends before the stream does.
std::optional<std::size_t> streamLength(std::span<const std::uint8_t> bytes);

} // namespace vkm::macro

#pragma once

#include <QString>
#include <cstdint>

namespace vkm {

// Key usages are the HID keyboard/keypad page numbers, extended by 0xC0..0xD1 for the media and browser
// keys (this program's own encoding, not their keyboard-page meaning).

// The name of a key usage ("A", "Enter", "Media_Stop", ...), or an empty text when the usage has none.
QString UsageToKeyName(std::uint8_t usage);

// Capture key table: how a key pressed on the PC's keyboard, given by its virtual-key code, is named and
// which usage it stands for. Codes outside 0..255 and unlisted codes are "None" with usage 0.
struct CaptureKey {
    QString name;
    std::uint8_t usage = 0;
};

// The virtual-key code whose key the recorder and the key dialogs ignore (named "255").
inline constexpr int IgnoredVirtualKey = 0xFF;

const CaptureKey& captureKey(int virtualKey);

// The usage of a captured key, or 0 when the key has none.
std::uint8_t KeyIndexToUsage(int virtualKey);

} // namespace vkm

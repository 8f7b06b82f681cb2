#pragma once

#include "image/image_layout.h"

#include <QString>
#include <cstdint>

namespace vkm {

// The seven gun presets of the fire page: each runs one to three consecutive fire records.
inline constexpr int GunPresetCount = 7;

struct GunPreset {
    int firstRecord; // 0..9
    int columns;     // parameter columns shown (records of the run)
    const char* nameKey;
};

const GunPreset& gunPreset(int preset); // preset 0..6

// Layout values: records run by presets 6 and 7, clamped to 1..2 and 1..3.
int clampGun6Num(int value);
int clampGun7Num(int value);

// The fire macro code of a preset: 0x0B, start byte (0x10 for the left-button option + index of the first
// record), number of records, combo mask; as eight hexadecimal digits.
QString gunPresetCode(int preset, bool leftButton, int gun6Num, int gun7Num, std::uint8_t comboMask);

// Recoil offsets of the User section: a signed X and Y offset per fire record (0..9).
inline constexpr std::size_t FireOffsetXByte = 7;
inline constexpr std::size_t FireOffsetYByte = 17;

inline int fireOffsetX(const Bytes<image::User.length>& user, int record)
{
    return static_cast<std::int8_t>(user[FireOffsetXByte + static_cast<std::size_t>(record)]);
}
inline int fireOffsetY(const Bytes<image::User.length>& user, int record)
{
    return static_cast<std::int8_t>(user[FireOffsetYByte + static_cast<std::size_t>(record)]);
}

} // namespace vkm

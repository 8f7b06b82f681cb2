/*
 * Holds the seven fixed gun presets and builds each preset's eight-hex-digit fire macro code from
 * the fire page's choices. A preset gives the first record and the number of columns. The record
 * count is 1, except for preset indices 5 and 6, where the clamped layout value decides.
 */
#include "fire/gun_presets.h"

#include "image/key_code_classes.h"

#include <algorithm>
#include <array>

namespace vkm {

namespace {

// Each entry is first record, columns, name key: index 6 starts at record 7 with 3 columns.
constexpr std::array<GunPreset, GunPresetCount> Presets{{{0, 1, "Str600"},
                                                         {1, 1, "Str601"},
                                                         {2, 1, "Str602"},
                                                         {3, 1, "Str603"},
                                                         {4, 1, "Str604"},
                                                         {5, 2, "Str605"},
                                                         {7, 3, "Str606"}}};
constexpr std::uint8_t LeftButtonOption = 0x10;

} // namespace

const GunPreset& gunPreset(int preset)
{
    // at() throws std::out_of_range for a preset outside 0..6.
    return Presets.at(static_cast<std::size_t>(preset));
}

int clampGun6Num(int value)
{
    return std::clamp(value, 1, 2);
}
int clampGun7Num(int value)
{
    return std::clamp(value, 1, 3);
}

QString gunPresetCode(int preset, bool leftButton, int gun6Num, int gun7Num, std::uint8_t comboMask)
{
    const GunPreset& p = gunPreset(preset);
    // Index 5 takes gun6Num, clamped to 1..2; index 6 takes gun7Num, clamped to 1..3; every other
    // preset runs one record.
    const int records = preset == 5 ? clampGun6Num(gun6Num) : preset == 6 ? clampGun7Num(gun7Num) : 1;
    const int start = (leftButton ? LeftButtonOption : 0) + p.firstRecord;
    // Each field becomes two zero-padded uppercase hex digits: preset 5 with the left button,
    // gun6Num 2 and mask 0 gives the class byte, then 15, 02, 00.
    return QStringLiteral("%1%2%3%4")
        .arg(keyClass::FireMacro, 2, 16, QLatin1Char('0'))
        .arg(start, 2, 16, QLatin1Char('0'))
        .arg(records, 2, 16, QLatin1Char('0'))
        .arg(comboMask, 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace vkm

#pragma once

#include "image/key_code_settings.h"
#include "settings/setting_target.h"

#include <optional>

namespace vkm {

namespace fire_key {
inline constexpr int Count = 3;
inline constexpr int MaxRepeat = 15;
inline constexpr int MaxDelay = 4094; // milliseconds

// The main page's repeat field as it is corrected: empty, 0 or not a number becomes 2, above 15 becomes 15,
// and 1 becomes 2 when the field is left.
int correctedRepeat(const QString& text, bool leavingField);
// The main page's delay field: empty, 0 or not a number becomes 1, above 4094 becomes 4094.
int correctedDelay(const QString& text);
} // namespace fire_key

// The three fire keys: repeat count, delay and continue flag, stored in the identity block (byte
// 486 + 3(n-1) = repeat - 1, then the delay big-endian) and in the code of every button assigned the fire key
// (06, repeat - 1 + 0x10, + 0x80 when continuing, delay high, delay low). Fire keys are numbered 1..3; the
// settings (KeyCodeSettings::fireKeys) are what the key menu puts into new fire key codes.
class FireKeys {
public:
    FireKeys(const SettingTarget& target, KeyCodeSettings& settings) : target_(target), settings_(settings) {}

    const FireKeySetting& setting(int n) const { return settings_.fireKeys[std::size_t(n - 1)]; }

    // Stores fire key n (repeat 1..15, delay 0..4094) in the identity block and in every button of the three
    // profiles named after fire key n, then runs the profile commit with the identity block. The caller
    // rebuilds its key-code texts after a Done.
    WriteResult set(int n, const FireKeySetting& setting);
    // The continue label: flips the flag and stores the fire key as by set().
    WriteResult toggleContinue(int n);
    // A new repeat count or delay for fire key n, stored as by set() except that every button keeps its own
    // continue flag: the user changed the timing only.
    WriteResult setTiming(int n, int repeat, int delay);

    // What the main page shows for fire key n from the buttons of profile 0..2 (the last button named after
    // it decides; its repeat, delay and continue bit), or nothing when no button of the profile is.
    std::optional<FireKeySetting> shownFromProfile(int n, int profile) const;
    // The same over the buttons of all three profiles, the last one deciding: what the mouse holds for fire key
    // n when the current profile has no button of it.
    std::optional<FireKeySetting> shownFromMouse(int n) const;

private:
    enum class ContinueFlag { Replace, KeepEachButtons };
    WriteResult store(int n, const FireKeySetting& setting, ContinueFlag flag);

    SettingTarget target_;
    KeyCodeSettings& settings_;
};

} // namespace vkm

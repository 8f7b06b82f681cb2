#pragma once

#include <array>
#include <cstdint>

namespace vkm {

// The page settings that key function codes carry as parameters. The pages keep them here (not only in
// their widgets) so that building a code from a menu choice and naming a code work on plain state; naming
// also writes two of them back (a fire key's continue flag, a profile's colour item), which the pages show
// on their next refresh.

struct FireKeySetting {
    int repeat = 2;              // 1..15 shots per press
    int delay = 60;              // milliseconds between shots, 1..4094
    bool continueTicked = false; // keeps firing while held
};

// The "Profile Setting" values put into profile switch codes chosen for a combo slot.
struct ProfileSwitchSetting {
    bool returnToZero = false;
    bool adjustXY = false;
    bool changeColour = false;
    int offset = 0x20; // 0..255
};

// Buttons whose codes carry a combo mask chosen on the combo-enable selectors, in this order.
enum class ComboMaskButton { Middle, Backward, Forward, DpiLoop, DpiUp, DpiDown };
inline constexpr std::size_t ComboMaskButtonCount = 6;

// Item of a profile colour selector that stands for the profile's assigned colour (items 0..9 are the
// colours 1..10).
inline constexpr int AssignedColourItem = 10;

struct KeyCodeSettings {
    std::array<FireKeySetting, 3> fireKeys{{{2, 60, false}, {4, 120, false}, {8, 200, false}}};
    int aimDpiStep = 1;                                          // 1..12
    std::array<std::uint8_t, ComboMaskButtonCount> comboMasks{}; // indexed by ComboMaskButton
    bool editingComboSlot = false;                               // the key menu serves a combo slot
    ProfileSwitchSetting profileSwitch;
    std::array<int, 3> profileColourItems{}; // colour selector item of profiles 1..3: 0..9 or AssignedColourItem

    std::uint8_t& comboMask(ComboMaskButton button) { return comboMasks[static_cast<std::size_t>(button)]; }
    std::uint8_t comboMask(ComboMaskButton button) const { return comboMasks[static_cast<std::size_t>(button)]; }
};

} // namespace vkm

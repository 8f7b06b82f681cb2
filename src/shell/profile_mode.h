#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vkm {

// The mouse's three profiles as the main page's mode buttons name them.
enum class ProfileMode { Office = 0, Game = 1, Third = 2 };

// Profile 1..3 of a mode.
inline constexpr int profileNumber(ProfileMode mode)
{
    return static_cast<int>(mode) + 1;
}

// Visibility of the two profile entries of the key menu's profile sub-menu; Key_Profile2 also moves to
// the top (ProfileSubMenuTop) whenever the sub-menu is set.
struct ProfileSubMenu {
    bool profile1Shown = false;
    bool profile2Shown = false;
    bool operator==(const ProfileSubMenu&) const = default;
};
inline constexpr int ProfileSubMenuTop = 1;

// How the key menu looks for a mode: the heights of Pnl_Main and Pnl_Special (the taller ones show the
// fire macro entries), whether the combo 8 pair IB_ComboKey8/Img_ComboKey8 is shown, and the profile
// sub-menu (unchanged when empty).
struct ModeMenuLook {
    int mainPanelHeight = 0;
    int specialPanelHeight = 0;
    bool comboEightShown = false;
    std::optional<ProfileSubMenu> subMenu;
    bool operator==(const ModeMenuLook&) const = default;
};

// The layout and page settings a mode switch reads.
struct ProfileModeInputs {
    bool gunDriveEnabled = false;   // layout GD_Enable is 1
    bool comboEightEnabled = false; // the layout enables combo 8
    int buttonEffectItem = 0;       // item of cb_BtnEFT
    int profileColourItem = 0;      // item of cb_ProfileColor; AssignedColourItem (10) is the profile's colour
    int switchOffset = 0x20;        // the "Profile Setting" offset, game mode's last byte
};

// The cb_BtnEFT item that User byte 3 (image 167) shows: game mode with fire macros adds 4 to it.
int buttonEffectItemOf(std::uint8_t byte);

struct LiveByteWrite {
    int offset = 0;
    std::uint8_t value = 0;
    bool operator==(const LiveByteWrite&) const = default;
};

// Everything a mode button changes besides pages and images.
struct ProfileModeSwitch {
    ModeMenuLook menu;
    std::array<LiveByteWrite, 5> liveWrites{}; // sent one byte each, in this order
    std::uint8_t userByte0 = 0;                // byte 0 of the User section working copy
};

ModeMenuLook modeMenuLook(ProfileMode mode, bool gunDriveEnabled, bool comboEightEnabled);

// The live configuration writes (offsets 167, 168, 169, 170, 164), the User byte and the menu look of
// switching the mouse to `mode`. Selector items outside a byte are taken modulo 256.
ProfileModeSwitch profileModeSwitch(ProfileMode mode, const ProfileModeInputs& inputs);

} // namespace vkm

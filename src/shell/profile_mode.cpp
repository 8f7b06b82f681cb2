#include "shell/profile_mode.h"

#include "image/image_layout.h"
#include "image/key_code_settings.h"

namespace vkm {
namespace {

// Live configuration bytes of the User section that a mode switch writes.
constexpr int ProfileStatusOffset = static_cast<int>(image::User.offset); // profile colour and profile
constexpr int ButtonEffectOffset = ProfileStatusOffset + 3;
constexpr int GameExtrasOffset = ProfileStatusOffset + 4; // three bytes

constexpr int NarrowMainPanel = 170;    // hides Key_FireMacro
constexpr int NarrowSpecialPanel = 242; // hides the fire macro key entries
constexpr int WideMainPanel = 194;
constexpr int WideSpecialPanel = 314;

constexpr std::uint8_t GunDriveEffectStep = 4; // button effect item + 4 marks game mode with fire macros
constexpr std::array<std::uint8_t, 2> GameExtras{0x0F, 0x00};
constexpr std::uint8_t AssignedColourNibble = 0xF0;
// Byte 0 of the User working copy after a switch, by mode (game mode keeps the assigned-colour mark).
constexpr std::array<std::uint8_t, 3> UserByte0{0x00, 0xF1, 0x02};

constexpr std::uint8_t byteOf(int value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

int buttonEffectItemOf(std::uint8_t byte)
{
    return byte >= GunDriveEffectStep ? byte - GunDriveEffectStep : byte;
}

ModeMenuLook modeMenuLook(ProfileMode mode, bool gunDriveEnabled, bool comboEightEnabled)
{
    ModeMenuLook look{NarrowMainPanel, NarrowSpecialPanel, false, std::nullopt};
    switch (mode) {
    case ProfileMode::Office:
        look.subMenu = ProfileSubMenu{false, true};
        break;
    case ProfileMode::Game:
        if (gunDriveEnabled) {
            look.mainPanelHeight = WideMainPanel;
            look.specialPanelHeight = WideSpecialPanel;
            look.comboEightShown = comboEightEnabled;
        }
        look.subMenu = ProfileSubMenu{true, false};
        break;
    case ProfileMode::Third:
        break;
    }
    return look;
}

ProfileModeSwitch profileModeSwitch(ProfileMode mode, const ProfileModeInputs& inputs)
{
    const int profileBits = static_cast<int>(mode);
    const bool game = mode == ProfileMode::Game;
    const bool gameWithGunDrive = game && inputs.gunDriveEnabled;

    std::uint8_t effect = byteOf(inputs.buttonEffectItem);
    if (gameWithGunDrive)
        effect = byteOf(effect + GunDriveEffectStep);

    // High nibble: the profile colour (0xF for the profile's assigned colour); low nibble: the profile.
    const bool assignedColour = inputs.profileColourItem == AssignedColourItem || gameWithGunDrive;
    const std::uint8_t status = assignedColour ? byteOf(AssignedColourNibble | profileBits)
                                               : byteOf(inputs.profileColourItem * 16 + profileBits);

    ProfileModeSwitch result;
    result.menu = modeMenuLook(mode, inputs.gunDriveEnabled, inputs.comboEightEnabled);
    result.liveWrites = {{
        {ButtonEffectOffset, effect},
        {GameExtrasOffset, game ? GameExtras[0] : std::uint8_t{0}},
        {GameExtrasOffset + 1, game ? GameExtras[1] : std::uint8_t{0}},
        {GameExtrasOffset + 2, game ? byteOf(inputs.switchOffset) : std::uint8_t{0}},
        {ProfileStatusOffset, status},
    }};
    result.userByte0 = UserByte0[static_cast<std::size_t>(mode)];
    return result;
}

} // namespace vkm

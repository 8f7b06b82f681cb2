/*
 * Drives profileModeSwitch, buttonEffectItemOf and modeMenuLook through tables of modes and
 * inputs, and compares every returned field with fixed expected bytes. profileModeSwitch yields
 * five live writes in a fixed offset order, the user byte 0 and a menu look. The last test checks
 * that its menu equals what modeMenuLook returns for the same mode and flags, so the two paths
 * cannot drift apart.
 */
#include "shell/profile_mode.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

struct SwitchCase {
    const char* name;
    ProfileMode mode;
    ProfileModeInputs inputs;
    // The order follows the writes, not the offsets: 164 comes last, matching the offsets array in
    // the test.
    std::array<std::uint8_t, 5> values; // offsets 167, 168, 169, 170, 164
    std::uint8_t userByte0;
};

// In these rows the byte at 167 is the button effect item, plus 4 in Game mode with gun drive
// (item 1 gives 5). Office and Third write zero at 168 through 170, and the byte at 164 differs by
// mode even for the same colour.
TEST(ProfileModeSwitch, WritesTheFiveLiveBytesInOrder)
{
    // inputs: gun drive, combo 8, button effect item, profile colour item
    const SwitchCase cases[] = {
        {"game with gun drive ignores the colour",
         ProfileMode::Game,
         {true, false, 1, 3},
         {5, 0x0F, 0, 0x20, 0xF1},
         0xF1},
        {"game without gun drive", ProfileMode::Game, {false, false, 1, 3}, {1, 0x0F, 0, 0x20, 0x31}, 0xF1},
        {"game, assigned colour", ProfileMode::Game, {false, false, 0, 10}, {0, 0x0F, 0, 0x20, 0xF1}, 0xF1},
        {"office, assigned colour", ProfileMode::Office, {true, true, 1, 10}, {1, 0, 0, 0, 0xF0}, 0x00},
        {"office, colour 9", ProfileMode::Office, {false, false, 0, 9}, {0, 0, 0, 0, 0x90}, 0x00},
        {"third, colour 0", ProfileMode::Third, {true, false, 0, 0}, {0, 0, 0, 0, 0x02}, 0x02},
        {"third, assigned colour", ProfileMode::Third, {false, false, 1, 10}, {1, 0, 0, 0, 0xF2}, 0x02},
        {"game with its own offset", ProfileMode::Game, {false, false, 0, 2, 0x3A}, {0, 0x0F, 0, 0x3A, 0x21}, 0xF1},
        {"office ignores the offset", ProfileMode::Office, {false, false, 0, 2, 0x3A}, {0, 0, 0, 0, 0x20}, 0x00},
    };
    const std::array<int, 5> offsets{167, 168, 169, 170, 164};
    for (const SwitchCase& c : cases) {
        const ProfileModeSwitch result = profileModeSwitch(c.mode, c.inputs);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            EXPECT_EQ(result.liveWrites[i].offset, offsets[i]) << c.name;
            EXPECT_EQ(result.liveWrites[i].value, c.values[i]) << c.name << " offset " << offsets[i];
        }
        EXPECT_EQ(result.userByte0, c.userByte0) << c.name;
    }
}

TEST(ProfileModeSwitch, ButtonEffectItemDropsTheGunDriveStep)
{
    // Each pair is a byte and the item read back from it. The 4 and 5 rows show the gun drive step
    // being taken away again, the inverse of the 4 added at offset 167.
    const std::pair<std::uint8_t, int> cases[] = {{0, 0}, {1, 1}, {4, 0}, {5, 1}};
    for (const auto& [byte, item] : cases)
        EXPECT_EQ(buttonEffectItemOf(byte), item) << int(byte);
}

TEST(ProfileModeSwitch, MenuLookFollowsModeAndGunDrive)
{
    struct Case {
        const char* name;
        ProfileMode mode;
        bool gunDrive;
        bool comboEight;
        ModeMenuLook look;
    };
    const ProfileSubMenu officeMenu{false, true};
    const ProfileSubMenu gameMenu{true, false};
    const Case cases[] = {
        {"office", ProfileMode::Office, true, true, {170, 242, false, officeMenu}},
        {"game, gun drive, combo 8", ProfileMode::Game, true, true, {194, 314, true, gameMenu}},
        {"game, gun drive, no combo 8", ProfileMode::Game, true, false, {194, 314, false, gameMenu}},
        {"game, no gun drive", ProfileMode::Game, false, true, {170, 242, false, gameMenu}},
        {"third leaves the sub-menu", ProfileMode::Third, true, true, {170, 242, false, std::nullopt}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(modeMenuLook(c.mode, c.gunDrive, c.comboEight), c.look) << c.name;
        // Zero button effect and colour items are passed, so a pass here shows the switch's menu
        // matching modeMenuLook for mode and flags alone.
        EXPECT_EQ(profileModeSwitch(c.mode, {c.gunDrive, c.comboEight, 0, 0}).menu, c.look) << c.name;
    }
}

} // namespace
} // namespace vkm

/*
 * Checks ComboFunctions, which edits the combo slots in the Vendor copy and the mask byte of each
 * profile key. After a change it sends the whole Vendor section live and then commits the
 * profiles. The tests address toggles by toggle number and zero-based profile index, and also use
 * selectors that need no button in the shown profile. They compare the copies, the reports the
 * emulated mouse received and its stored image. Each call starts from the state the previous one
 * left, so the order of calls inside a test matters.
 */
#include "settings_fixture.h"

#include "settings/combo_functions.h"

namespace vkm::test {
namespace {

// The shipped image: slot 4 holds the game-mode switch 07D1F020; the DPI loop keys of profiles 1 and 3 carry
// mask 0x08 and the fire macro keys of profile 2 too, so the switch sits on "hold DPI loop" with the fire
// macro keys switching as well. Backward is key 2 of profiles 1 and 3.
class ComboTest : public SettingsTest {
protected:
    ComboFunctions combo() { return ComboFunctions(target(), 0x20); }

    // The whole Vendor copy to the live configuration in 3-byte pieces (the last one 2 bytes), then the commit.
    std::vector<FeatureReport> toggleReports()
    {
        std::vector<FeatureReport> reports;
        // The offset runs 0, 3, … 162, which gives 55 pieces; at 162 only bytes 162 and 163
        // remain, so the third data byte repeats vendor[161] and the count is 2.
        for (std::uint8_t at = 0; at < 164; at += 3) {
            const std::uint8_t third = at + 2 < 164 ? copies.vendor[at + 2u] : copies.vendor[at - 1u];
            reports.push_back(liveWrite(at, copies.vendor[at], copies.vendor[at + 1u], third, at + 2 < 164 ? 3 : 2));
        }
        // The commit follows, with no identity block and with profile byte 0x00.
        for (const FeatureReport& report : commitReports(copies, false, 0x00))
            reports.push_back(report);
        return reports;
    }

    // Slot n is the 4 bytes at Vendor offset 123 + 4n, so slot 2 is at 131 and slot 4 at 139.
    std::vector<std::uint8_t> slot(int n) { return slice(copies.vendor, 123 + 4 * std::size_t(n), 4); }
    // Profiles are counted from 0 and keys from 1; each key is 4 bytes, and its last byte holds
    // the mask.
    std::vector<std::uint8_t> key(int profile, int key)
    {
        return slice(copies.profiles[std::size_t(profile)], 4 * std::size_t(key - 1), 4);
    }
};

TEST_F(ComboTest, TheStateIsReadFromTheSlotsAndTheMasks)
{
    EXPECT_EQ(combo().state(), (ComboState{false, 2, true}));
    EXPECT_TRUE(combo().isOn(3));
    EXPECT_TRUE(combo().isOn(8));
    EXPECT_FALSE(combo().isOn(2));

    DeviceImage image = shippedImage();
    // 192 + 4·6 + 3 is the last byte of Profile1's key 7; load recomputes the section checksums,
    // so the altered image stays valid.
    image[192 + 4 * 6 + 3] = 0x08; // Profile1 middle with mask 0x08
    image[192 + 4 * 7 + 3] = 0x00; // the DPI loop keys without
    // Profile3 starts at 290, so this is the mask byte of its key 8.
    image[290 + 4 * 7 + 3] = 0x00;
    load(image);
    EXPECT_EQ(combo().state().profileSwitch, 1);
    EXPECT_TRUE(combo().isOn(2)) << "IB_ComboKey2 shows on";
}

TEST_F(ComboTest, TogglesRewriteTheSlotsAndMasksAndSendTheVendorSection)
{
    ASSERT_TRUE(combo().toggle(1, 0).done());
    EXPECT_EQ(slot(2), hexBytes("0E000000"));
    EXPECT_EQ(slot(4), hexBytes("07D1F020")) << "the switch on DPI loop stays";
    EXPECT_EQ(key(0, 2), hexBytes("01080002"));
    EXPECT_EQ(key(2, 2), hexBytes("01080002"));
    EXPECT_EQ(mouse.sentReports(), toggleReports());
    EXPECT_EQ(combo().state(), (ComboState{true, 2, true}));

    mouse.clearFrames();
    ASSERT_TRUE(combo().toggle(6, 0).done()) << "backward + right takes slot 2 from the LED-mode step";
    EXPECT_EQ(slot(2), hexBytes("07D1F020"));
    EXPECT_EQ(slot(4), hexBytes("00000000"));
    EXPECT_EQ(key(0, 2), hexBytes("01080002"));
    EXPECT_EQ(key(0, 8), hexBytes("09000000"));
    EXPECT_EQ(key(1, 2), hexBytes("0B120102")) << "the fire macro keys follow to slot 2";
    EXPECT_EQ(mouse.sentReports(), toggleReports());
    EXPECT_EQ(combo().state(), (ComboState{false, 5, true}));
    // Bytes 127 to 138 are slots 1 to 3 of the stored image.
    EXPECT_EQ(storedBytes(127, 12), slice(copies.vendor, 127, 12)) << "the mouse keeps the slots";
    // 192 + 4 is Profile1's key 2, the Backward key, as the mouse stored it.
    EXPECT_EQ(storedBytes(192 + 4, 4), hexBytes("01080002"));
    EXPECT_TRUE(storedSectionsValid());

    mouse.clearFrames();
    ASSERT_TRUE(combo().toggle(6, 2).done()) << "the switch that is on goes off";
    EXPECT_EQ(combo().state(), (ComboState{false, 0, false}));
    EXPECT_EQ(slot(2), hexBytes("00000000"));
    EXPECT_EQ(key(1, 2), hexBytes("0B120100"));
}

TEST_F(ComboTest, AToggleWhoseButtonIsNotInTheShownProfileDoesNothing)
{
    // Pairs of toggle number and profile index whose button that profile lacks; each is skipped
    // with a message, not refused.
    const std::pair<int, int> absent[] = {{4, 0}, {5, 0}, {8, 0}, {8, 2}, {1, 1}, {7, 1}};
    for (const auto& [toggle, profile] : absent) {
        SCOPED_TRACE(toggle);
        const WriteResult result = combo().toggle(toggle, profile);
        EXPECT_EQ(result.outcome, WriteResult::Outcome::Skipped);
        EXPECT_FALSE(result.message.isEmpty());
    }
    EXPECT_EQ(combo().toggle(9, 0).outcome, WriteResult::Outcome::Refused);
    EXPECT_TRUE(mouse.sentReports().empty());
    EXPECT_EQ(combo().state(), (ComboState{false, 2, true}));
}

TEST_F(ComboTest, TheFireMacroKeysFollowTheSwitchOnlyWhileTheirToggleIsOn)
{
    // Turning toggle 8 off clears the mask of profile 2's fire macro key.
    ASSERT_TRUE(combo().toggle(8, 1).done());
    EXPECT_EQ(key(1, 2), hexBytes("0B120100"));
    EXPECT_FALSE(combo().isOn(8));
    ASSERT_TRUE(combo().toggle(2, 1).done());
    EXPECT_EQ(key(1, 7), hexBytes("01040008")) << "profile 2's middle key holds the switch";
    EXPECT_EQ(key(1, 2), hexBytes("0B120100"));
    // Turning toggle 8 back on gives the fire macro key the mask of the switch, which is now on
    // profile 2's middle key.
    ASSERT_TRUE(combo().toggle(8, 1).done());
    EXPECT_EQ(key(1, 2), hexBytes("0B120108"));
    EXPECT_EQ(combo().state(), (ComboState{false, 1, true}));
}

TEST_F(ComboTest, TheEngineeringSelectorsSetAFunctionWithoutAButtonInTheShownProfile)
{
    // Unlike a toggle, setProfileSwitch needs no button in the shown profile; choice 4 leaves slot
    // 4 unchanged, yet the Vendor section and the commit are still sent.
    ASSERT_TRUE(combo().setProfileSwitch(4).done()) << "profile 1 has no DPI down key";
    EXPECT_EQ(slot(4), hexBytes("07D1F020"));
    EXPECT_EQ(combo().state(), (ComboState{false, 4, true}));
    EXPECT_EQ(mouse.sentReports(), toggleReports());

    ASSERT_TRUE(combo().setProfileSwitch(6).done());
    ASSERT_TRUE(combo().setLedModeStep(true).done()) << "the LED-mode step takes slot 2 from the switch";
    EXPECT_EQ(slot(2), hexBytes("0E000000"));
    EXPECT_EQ(combo().state(), (ComboState{true, 0, false}));
    ASSERT_TRUE(combo().setFireMacroKeysSwitch(false).done());
    EXPECT_EQ(key(1, 2), hexBytes("0B120100"));
    EXPECT_EQ(combo().setProfileSwitch(7).outcome, WriteResult::Outcome::Refused);
}

TEST_F(ComboTest, ComboEnableMasksAreShownFromTheCodesAndWrittenIntoEveryKey)
{
    KeyCodeSettings settings;
    settings.comboMask(ComboMaskButton::Forward) = 0x40;
    // Only buttons whose keys carry a mask take a value from the codes, so Forward keeps the 0x40
    // set before.
    takeComboMasksFromCodes(settings, copies);
    EXPECT_EQ(settings.comboMask(ComboMaskButton::DpiLoop), 0x08) << "the DPI loop keys hold the switch";
    EXPECT_EQ(settings.comboMask(ComboMaskButton::Middle), 0x00);
    EXPECT_EQ(settings.comboMask(ComboMaskButton::Forward), 0x40) << "no forward key with 0x02: kept";

    settings.comboMask(ComboMaskButton::Backward) = 0x10;
    settings.comboMask(ComboMaskButton::DpiLoop) = 0x00;
    // Each combo key takes its button's mask from the settings, and profile 2's fire macro key
    // takes the 0x04 argument; with the Vendor copy unchanged, only the profile commit goes out.
    ASSERT_TRUE(applyComboMasks(target(), settings, 0x04).done());
    EXPECT_EQ(key(0, 2), hexBytes("01080010"));
    EXPECT_EQ(key(0, 8), hexBytes("09000000"));
    EXPECT_EQ(key(1, 2), hexBytes("0B120104"));
    EXPECT_EQ(key(0, 1), hexBytes("01010000")) << "the left button is no combo key";
    EXPECT_EQ(mouse.sentReports(), commitReports(copies, false, 0x00)) << "the profile commit only";
}

} // namespace
} // namespace vkm::test

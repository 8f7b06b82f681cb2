/*
 * Checks that confirming a gun preset builds a class 0B button code, puts it in the button's text
 * and writes it, with the other affected sections, to an emulated I2C mouse. The code's fourth
 * byte is the combo mask remembered from the last button holding a named fire code, which
 * rememberedFireComboMask finds. The fixture fills an ImageState from the mouse's stored image and
 * fire macros from the default fire area. With writes suppressed nothing is sent, yet the code is
 * still stored in the state.
 */
#include "device/emulated_fixture.h"
#include "fire/fire_area.h"
#include "fire/fire_confirm.h"
#include "image/button_codes.h"
#include "image/image_state.h"
#include "image/key_codes.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

class FireConfirm : public EmulatedMouseTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(connect());
        state.mouseMemoryType = MemoryType::I2C;
        splitImage(mouse.storedImage(), state.copies);
        splitFireArea(fire, defaultFireArea());
    }
    ImageState state;
    KeyNameSources names; // no fire script file: class 0B codes are named by the gun presets
    FireMacros fire;
};

TEST_F(FireConfirm, CodesFollowThePresetTheOptionAndTheLayoutCounts)
{
    struct Case {
        int preset;
        bool left;
        int gun6, gun7;
        const char* code;
    };
    for (const Case& c :
         {Case{2, true, 2, 3, "0B120100"}, Case{0, false, 2, 3, "0B000100"}, Case{5, false, 1, 3, "0B050100"},
          Case{5, true, 5, 3, "0B150200"}, Case{6, false, 2, 0, "0B070100"}, Case{6, true, 2, 3, "0B170300"}}) {
        SCOPED_TRACE(c.code);
        // Set again on each pass; the test expects outcome.stored and the button text to change
        // even while no frame goes out.
        state.writeSuppressed = true;
        const FireConfirmOutcome outcome =
            confirmFirePreset(state, names, fire, memory, {c.preset, c.left, GameModeProfile, 4, c.gun6, c.gun7});
        // The left-button option adds 0x10 to the second byte: preset 2 gives 0x12, preset 5 gives
        // 0x05 or 0x15; the third byte changes with the two layout counts.
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_TRUE(outcome.stored);
        EXPECT_EQ(buttonCode(state.keyCodeTexts, GameModeProfile, 4), c.code);
    }
    EXPECT_TRUE(sentFrames().empty()); // suppressed: nothing reaches the mouse
}

TEST_F(FireConfirm, TheRememberedComboMaskIsTheLastFireCodesFourthByte)
{
    setButtonCode(state, 0, 3, QStringLiteral("0B000102"));
    setButtonCode(state, 2, 11, QStringLiteral("0B8F0009")); // fire macros off: not a fire macro code
    // Profile 2, button 11 comes later but is not a fire macro code, so the mask 0x02 comes from
    // profile 0, button 3.
    EXPECT_EQ(rememberedFireComboMask(state, names), 0x02);
    setButtonCode(state, 2, 10, QStringLiteral("0B070308"));
    EXPECT_EQ(rememberedFireComboMask(state, names), 0x08);
    state.writeSuppressed = true;
    // The new code takes the remembered mask 0x08 as its fourth byte.
    EXPECT_EQ(confirmFirePreset(state, names, fire, memory, {2, true, GameModeProfile, 0}).code, "0B120108");
}

TEST_F(FireConfirm, OnlyButtonsNamedAsFireMacrosGiveTheComboMask)
{
    setButtonCode(state, 1, 7, QStringLiteral("0B100108"));  // a gun preset
    setButtonCode(state, 2, 10, QStringLiteral("0B060155")); // a later fire code without a name
    EXPECT_EQ(rememberedFireComboMask(state, names), 0x08);
    const std::array<QString, 1> scripts{QStringLiteral("0B060100")}; // "Fire Macro1" of a loaded script file
    const KeyNameSources withScripts{{}, true, scripts};
    // The script entry 0B060100 names the button code 0B060155 although their fourth bytes differ,
    // so the later button gives the mask.
    EXPECT_EQ(rememberedFireComboMask(state, withScripts), 0x55) << "the script's name, and the last button";
}

TEST_F(FireConfirm, WritesColoursUserSectionProfilesAndTheFireArea)
{
    fire.records[0][7] = 0x11; // an edit in the working copy reaches the mouse with the area
    state.copies.user[0] = 0x02;
    const FireConfirmOutcome outcome = confirmFirePreset(state, names, fire, memory, {1, false, GameModeProfile, 11});
    ASSERT_TRUE(outcome.result.done());

    const auto sent = sentFrames();
    // Profiles are 147 bytes at 0x00C0 (21 reports of 7), identity 12 bytes at 0x01E4 (2 reports),
    // the fire area 512 bytes at 0x0600 (74 reports); each block has one command first.
    const std::size_t colours = 10, userBlock = 10, profiles = 1 + 21, identity = 1 + 2, area = 1 + 74;
    ASSERT_EQ(sent.size(), colours + userBlock + profiles + identity + area + 2);
    const auto& vendor = state.copies.vendor;
    // Colour writes carry three vendor bytes each, so ten reports start at 57, 60, up to 57 + 9 *
    // 3 = 84.
    EXPECT_EQ(sent[0], frame({0x40, 0x05, 0x00, 57, vendor[57], vendor[58], vendor[59], 0x03}));
    EXPECT_EQ(sent[9], frame({0x40, 0x05, 0x00, 84, vendor[84], vendor[85], vendor[86], 0x03}));
    const auto& user = state.copies.user;
    EXPECT_EQ(sent[10], frame({0x40, 0x05, 0x00, 0xA4, user[0], user[1], user[2], 0x03}));
    std::size_t at = colours + userBlock;
    EXPECT_EQ(sent[at], frame({0x40, 0x07, 0x00, 0xC0, 0x00, 147}));
    at += profiles;
    EXPECT_EQ(sent[at], frame({0x40, 0x07, 0x01, 0xE4, 0x00, 12}));
    at += identity;
    EXPECT_EQ(sent[at], frame({0x40, 0x07, 0x06, 0x00, 0x02, 0x00}));
    // The two closing reports, the profile reload, write one byte at 0xA4: first 0x0F, then the
    // user section's first byte, here 0x02.
    EXPECT_EQ(sent[sent.size() - 2], frame({0x40, 0x05, 0x00, 0xA4, 0x0F, 0, 0, 0x01}));
    EXPECT_EQ(sent.back(), frame({0x40, 0x05, 0x00, 0xA4, 0x02, 0, 0, 0x01}));

    const auto stored = mouse.storedImage();
    // Each button takes 4 bytes in its profile; preset 1 without the left option is stored as 0B
    // 01 01.
    const std::size_t button = image::Profiles[GameModeProfile].offset + 4 * 11;
    EXPECT_EQ(stored[button], 0x0B);
    EXPECT_EQ(stored[button + 1], 0x01);
    EXPECT_EQ(stored[button + 2], 0x01);
    EXPECT_TRUE(std::equal(state.copies.fireArea.begin(), state.copies.fireArea.end(), stored.begin() + 1536));
    // Record 0 starts 160 bytes into the area, so the edit at its byte 7 lands at image byte 1703.
    EXPECT_EQ(stored[1536 + 160 + 7], 0x11);
    const auto live = mouse.liveConfiguration();
    // The user section starts at 0xA4 = 164, so its bytes from index 1 on sit in the live
    // configuration from 165.
    EXPECT_TRUE(std::equal(user.begin() + 1, user.end(), live.begin() + 165));
}

TEST_F(FireConfirm, OtherProfilesAndOtherMemoriesWriteLess)
{
    const QString before = buttonCode(state.keyCodeTexts, 0, 2);
    state.mouseMemoryType = MemoryType::Flash;
    const FireConfirmOutcome outcome = confirmFirePreset(state, names, fire, memory, {3, false, 0, 2});
    EXPECT_TRUE(outcome.result.done());
    EXPECT_FALSE(outcome.stored);
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 0, 2), before);
    // With Flash memory and profile 0 only the colours, the User section and the reload are sent,
    // and the button text is kept.
    EXPECT_EQ(sentFrames().size(), 10u + 10u + 2u); // colours, User section, profile reload: no stored writes
    EXPECT_TRUE(std::equal(state.copies.fireArea.begin(), state.copies.fireArea.begin() + 480,
                           defaultFireArea().begin())); // joined all the same
}

} // namespace
} // namespace vkm::test

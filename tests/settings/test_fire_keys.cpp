/*
 * Tests for the three fire keys, whose repeat and delay sit in the identity block while every
 * button that uses a fire key carries a four-byte code with the same timing. In the code, the
 * second byte's bit 7 is the continue flag and its low four bits hold repeat minus one, and the
 * last two bytes hold the delay. For example, 0691003C is repeat 2, delay 60, continuing.
 * `FireKeys` must keep the identity block and every button code in step, and it reads the continue
 * flag from the buttons. The tests check this after each change, along with the committed reports
 * and the range refusals.
 */
#include "settings_fixture.h"

#include "image/image_key_codes.h"
#include "settings/fire_keys.h"

namespace vkm::test {
namespace {

// The shipped image stores fire keys (2, 60), (3, 60), (5, 60); Profile1 key 3 is fire key 1 continuing
// (0691003C) and no other button is a fire key.
class FireKeysTest : public SettingsTest {
protected:
    // Base setup loads the shipped image first; only then can the fire key settings be filled from
    // the copies.
    void SetUp() override
    {
        SettingsTest::SetUp();
        fillFireKeySettings(settings, copies);
    }
    KeyCodeSettings settings;
};

TEST_F(FireKeysTest, SettingsComeFromTheIdentityBlockAndTheButtons)
{
    EXPECT_EQ(settings.fireKeys[0].repeat, 2);
    EXPECT_EQ(settings.fireKeys[0].delay, 60);
    EXPECT_TRUE(settings.fireKeys[0].continueTicked) << "from 0691003C";
    EXPECT_EQ(settings.fireKeys[1].repeat, 3);
    EXPECT_EQ(settings.fireKeys[2].repeat, 5);
    EXPECT_FALSE(settings.fireKeys[2].continueTicked);
}

TEST_F(FireKeysTest, AChangeReachesTheIdentityBlockAndEveryButtonOfThatKey)
{
    struct Case {
        const char* name;
        int n;
        FireKeySetting setting;
        const char* identity; // the fire key's three identity bytes
        const char* key3Code; // Profile1 key 3 afterwards
    };
    // In the identity block a fire key takes three bytes: repeat minus one, then the delay high
    // byte first. Repeat 15 and delay 4094 give 0E 0FFE, and the button code becomes 069E0FFE with
    // bit 7 set for continuing. Repeat 4 without continuing gives 03 0078 and code 06130078.
    // Changing fire key 2 leaves the fire key 1 buttons at 0691003C.
    const Case cases[] = {
        {"fire key 1 at 15, 4094, continuing", 1, {15, 4094, true}, "0E0FFE", "069E0FFE"},
        {"fire key 1 once", 1, {4, 120, false}, "030078", "06130078"},
        {"fire key 2 leaves the fire key 1 button", 2, {8, 200, true}, "0700C8", "0691003C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloading the shipped image and rerunning SetUp gives each case fresh copies and freshly
        // filled settings.
        load(shippedImage());
        SetUp();
        // Profile index 2 button 6 holds its code at bytes 24 to 27 of that profile (four bytes
        // per button). Profile1 key 3 sits at bytes 8 to 11 in the same way.
        setButton(2, 6, "0691003C"); // a second button of fire key 1, in Profile3
        FireKeys fireKeys(target(), settings);
        ASSERT_TRUE(fireKeys.set(c.n, c.setting).done());
        // Fire key n's three bytes start at identity offset 2 + 3×(n−1): key 1 at 2, key 2 at 5.
        // The mouse stores them at 484 plus that offset.
        const std::size_t at = 2 + 3 * std::size_t(c.n - 1);
        EXPECT_EQ(slice(copies.identity, at, 3), hexBytes(c.identity));
        EXPECT_EQ(slice(copies.profiles[0], 8, 4), hexBytes(c.key3Code));
        EXPECT_EQ(slice(copies.profiles[2], 24, 4), hexBytes(c.key3Code));
        EXPECT_EQ(mouse.sentReports(), commitReports(copies, true, 0x00));
        EXPECT_EQ(storedBytes(484 + at, 3), hexBytes(c.identity));
        // The first profile is stored from image byte 192, so its key 3 code is at 200.
        EXPECT_EQ(storedBytes(192 + 8, 4), hexBytes(c.key3Code));
        EXPECT_TRUE(storedSectionsValid());
        EXPECT_EQ(fireKeys.setting(c.n).repeat, c.setting.repeat);
    }
}

TEST_F(FireKeysTest, TheContinueLabelFlipsTheFlagInTheCodes)
{
    FireKeys fireKeys(target(), settings);
    // Toggling continue for fire key 1 clears bit 7 of the code's second byte, 0x91 to 0x11, and
    // the setting reads back unticked.
    ASSERT_TRUE(fireKeys.toggleContinue(1).done());
    EXPECT_EQ(slice(copies.profiles[0], 8, 4), hexBytes("0611003C"));
    EXPECT_FALSE(fireKeys.setting(1).continueTicked);
}

TEST_F(FireKeysTest, ThePageShowsTheLastButtonOfTheProfile)
{
    const FireKeys fireKeys(target(), settings);
    // Only Profile1 (profile index 0) has a fire key 1 button in the shipped image. Profile index
    // 1 and fire key 2 therefore give no shown setting.
    const auto shown = fireKeys.shownFromProfile(1, 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->repeat, 2);
    EXPECT_EQ(shown->delay, 60);
    EXPECT_TRUE(shown->continueTicked);
    EXPECT_FALSE(fireKeys.shownFromProfile(1, 1));
    EXPECT_FALSE(fireKeys.shownFromProfile(2, 0));
}

TEST_F(FireKeysTest, ANewTimingKeepsEachButtonsContinueFlag)
{
    setButton(2, 6, "0611003C"); // fire key 1 without the flag, in Profile3
    FireKeys fireKeys(target(), settings);
    // New timing rewrites repeat and delay in each button but keeps each button's own flag. With
    // repeat 3 and delay 100, Profile1 becomes 06920064 and Profile3 becomes 06120064. The
    // identity block at 486 holds 02 0064.
    ASSERT_TRUE(fireKeys.setTiming(1, 3, 100).done());
    EXPECT_EQ(slice(copies.profiles[0], 8, 4), hexBytes("06920064"));
    EXPECT_EQ(slice(copies.profiles[2], 24, 4), hexBytes("06120064"));
    EXPECT_EQ(storedBytes(486, 3), hexBytes("020064"));
    EXPECT_EQ(fireKeys.shownFromMouse(1)->continueTicked, false) << "Profile3 is the last to carry it";
    EXPECT_FALSE(fireKeys.shownFromMouse(2));
}

TEST_F(FireKeysTest, OutOfRangeValuesAreRefusedWithoutAWrite)
{
    FireKeys fireKeys(target(), settings);
    // Fire key numbers must be 1 to 3, repeat 1 to 15 and delay at most 4094. Each refusal carries
    // a message key that the English table (set 2) contains and renders as non-empty text.
    for (const WriteResult& result :
         {fireKeys.set(0, {2, 60, false}), fireKeys.set(4, {2, 60, false}), fireKeys.set(1, {16, 60, false}),
          fireKeys.set(1, {0, 60, false}), fireKeys.set(1, {2, 4095, false}), fireKeys.toggleContinue(4),
          fireKeys.setTiming(1, 16, 60)}) {
        EXPECT_EQ(result.outcome, WriteResult::Outcome::Refused);
        EXPECT_TRUE(languageTable(2).contains(result.messageKey)) << result.messageKey.toStdString();
        EXPECT_FALSE(result.messageText(languageTable(2)).isEmpty());
    }
    // None of the refused calls sent a report or changed the filled settings.
    EXPECT_TRUE(mouse.sentReports().empty());
    EXPECT_EQ(settings.fireKeys[0].repeat, 2);
}

TEST(FireKeyFields, AreCorrectedAsTyped)
{
    struct Case {
        const char* text;
        bool leaving;
        int repeat;
        int delay;
    };
    // Repeat text: empty, "0" or non-numeric give 2, and values above 15 are capped at 15. A "1"
    // gives 1 while typing but 2 on leaving the field. Delay text: empty, "0" or non-numeric give
    // 1, and 5000 is capped at 4094.
    for (const Case& c :
         {Case{"", false, 2, 1}, Case{"0", false, 2, 1}, Case{"1", false, 1, 1}, Case{"1", true, 2, 1},
          Case{"99", false, 15, 99}, Case{"15", true, 15, 15}, Case{"5000", false, 15, 4094}, Case{"x", false, 2, 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fire_key::correctedRepeat(c.text, c.leaving), c.repeat);
        EXPECT_EQ(fire_key::correctedDelay(c.text), c.delay);
    }
}

} // namespace
} // namespace vkm::test

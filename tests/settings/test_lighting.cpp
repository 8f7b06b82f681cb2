/*
 * Tests for the lighting settings: the pure rules that pack LED type, LED count and mode into the
 * mode byte at 165, and the `Lighting` model that writes those bytes through a target. Byte 42 is
 * a mask of offered modes, with bit m for mode m. The model refuses a mode that the current type
 * lacks or that is not offered, and keeps the mask to the type's modes. Each write is checked as
 * the live reports sent and as the bytes the mouse double stored. LED type changes and profile
 * colours, which also rewrite button codes and commit, are tested apart.
 */
#include "settings_fixture.h"

#include "settings/lighting.h"
#include "shell/engineering_captions.h"

namespace vkm::test {
namespace {

using LightingTest = SettingsTest;

TEST(LightingRules, ModeByteSpeedSegmentsAndNames)
{
    // The mode sits in the low four bits. Smart control sets bit 7 and puts LED count minus one in
    // bits 6 to 4, so 8 LEDs in mode 5 gives 0x80 | 0x70 | 5 = 0xF5, and 1 LED in mode 4 gives
    // 0x84. Sync sets bit 6 (0x41), and RGB leaves bits 7 to 4 clear.
    EXPECT_EQ(lighting::modeByte(LedType::SmartControl, 8, 5), 0xF5);
    EXPECT_EQ(lighting::modeByte(LedType::SmartControl, 1, 4), 0x84);
    EXPECT_EQ(lighting::modeByte(LedType::Sync, 1, 1), 0x41);
    EXPECT_EQ(lighting::modeByte(LedType::Rgb, 1, 3), 0x03);
    EXPECT_EQ(lighting::typeOfModeByte(0xF5), LedType::SmartControl) << "bits 7-6 = 3 read as smart-control";
    EXPECT_EQ(lighting::typeOfModeByte(0x41), LedType::Sync);
    // Step delays map to ten speed segments: 0 to 5 is segment 1, 6 starts segment 2, 23 is in 5,
    // 45 is in 9, and 46 and above is segment 10.
    const std::pair<int, int> segments[] = {{0, 1}, {5, 1}, {6, 2}, {23, 5}, {45, 9}, {46, 10}, {255, 10}};
    for (const auto& [delay, segment] : segments)
        EXPECT_EQ(lighting::speedSegmentOf(delay), segment) << delay;
    EXPECT_EQ(engineeringCaption(lighting::modeCaptionId(LedType::SmartControl, 4), EngineeringCaptionsEnglish),
              "Fixed");
    EXPECT_EQ(engineeringCaption(lighting::modeCaptionId(LedType::Sync, 1), EngineeringCaptionsEnglish), "Sync Breath");
    // Smart control has no mode 3, so it has no caption and gives -1.
    EXPECT_EQ(lighting::modeCaptionId(LedType::SmartControl, 3), -1);
}

// The shipped image: RGB LEDs on mode 4 (byte 165 = 0x04), every mode offered (0x3F), step delay 8.
TEST_F(LightingTest, ModesLedCountSpeedAndBreathingWriteTheirBytes)
{
    // Each case sets the mode byte and the offered mask before loading, then makes one change. An
    // empty `sent` list means the change must be refused with no report.
    struct Case {
        const char* name;
        std::uint8_t modeByte; // byte 165 before
        std::uint8_t offered;  // byte 42 before
        std::function<WriteResult(Lighting&)> change;
        std::vector<FeatureReport> sent; // empty: refused
    };
    // Sync offers modes 0 to 2 (0x07), and smart offers 0x37, which lacks bit 3. Unticking active
    // smart mode 4 from 0x37 gives 0x27 and switches to mode 0 (0x84 to 0x80). Ticking under Sync
    // masks the offer down to 0x07. The speed segment and step delay go to byte 56, with 300
    // capped at 0xFF. The breathing values are two bytes, with 5000 capped at 4094 (0x0FFE) and
    // 70000 at 0xFFFF. Colours are numbered 1 to 10.
    const Case cases[] = {
        {"RGB mode 1", 0x04, 0x3F, [](Lighting& l) { return l.chooseMode(1); }, {liveWrite(165, 0x01)}},
        {"sync mode 1", 0x40, 0x07, [](Lighting& l) { return l.chooseMode(1); }, {liveWrite(165, 0x41)}},
        {"smart 8 LEDs mode 5", 0xF0, 0x37, [](Lighting& l) { return l.chooseMode(5); }, {liveWrite(165, 0xF5)}},
        {"smart 1 LED mode 4", 0x80, 0x37, [](Lighting& l) { return l.chooseMode(4); }, {liveWrite(165, 0x84)}},
        {"smart has no mode 3", 0x80, 0x3F, [](Lighting& l) { return l.chooseMode(3); }, {}},
        {"an unticked mode is not offered", 0x04, 0x3D, [](Lighting& l) { return l.chooseMode(1); }, {}},
        {"LED count 1 keeps the mode",
         0xF5,
         0x37,
         [](Lighting& l) { return l.setLedCount(1); },
         {liveWrite(165, 0x85)}},
        {"unticking a mode keeps the others",
         0x04,
         0x3F,
         [](Lighting& l) { return l.setModeOffered(2, false); },
         {liveWrite(42, 0x3B)}},
        {"unticking the active mode activates the first offered",
         0x84,
         0x37,
         [](Lighting& l) { return l.setModeOffered(4, false); },
         {liveWrite(42, 0x27), liveWrite(165, 0x80)}},
        {"ticking keeps only the type's modes",
         0x41,
         0x3F,
         [](Lighting& l) { return l.setModeOffered(0, true); },
         {liveWrite(42, 0x07)}},
        {"smart has no mode 3 box", 0x80, 0x37, [](Lighting& l) { return l.setModeOffered(3, true); }, {}},
        {"RGB has no LED count", 0x04, 0x3F, [](Lighting& l) { return l.setLedCount(2); }, {}},
        {"speed segment 3", 0x04, 0x3F, [](Lighting& l) { return l.chooseSpeedSegment(3); }, {liveWrite(56, 15)}},
        {"step delay clamped", 0x04, 0x3F, [](Lighting& l) { return l.setStepDelay(300); }, {liveWrite(56, 0xFF)}},
        {"lower delay 5000",
         0x04,
         0x3F,
         [](Lighting& l) { return l.setBreathing(lighting::Breathing::LowerDelay, 5000); },
         {liveWrite(52, 0x0F, 0xFE, 0, 2)}},
        {"upper bound clamped",
         0x04,
         0x3F,
         [](Lighting& l) { return l.setBreathing(lighting::Breathing::Upper, 70000); },
         {liveWrite(50, 0xFF, 0xFF, 0, 2)}},
        {"colour 10",
         0x04,
         0x3F,
         [](Lighting& l) {
             return l.setColour(10, {1, 2, 3});
         },
         {liveWrite(84, 1, 2, 3, 3)}},
        {"no colour 11", 0x04, 0x3F, [](Lighting& l) { return l.setColour(11, {}); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceImage image = shippedImage();
        // Patching the image before loading makes both the copies and the mouse double start from
        // the case's bytes.
        image[165] = c.modeByte;
        image[42] = c.offered;
        load(image);
        Lighting lighting(target());
        const WriteResult result = c.change(lighting);
        EXPECT_EQ(result.outcome, c.sent.empty() ? WriteResult::Outcome::Refused : WriteResult::Outcome::Done);
        EXPECT_EQ(mouse.sentReports(), c.sent);
        for (const FeatureReport& sent : c.sent)
            EXPECT_EQ(mouse.storedImage()[sent[3]], sent[4]) << "the mouse keeps it";
        EXPECT_TRUE(storedSectionsValid());
    }
}

TEST_F(LightingTest, TheStateReadsBackFromTheCopies)
{
    Lighting lighting(target());
    ASSERT_TRUE(lighting.setBreathing(lighting::Breathing::LowerDelay, 5000).done());
    ASSERT_TRUE(lighting.setStepDelay(23).done());
    // The lower delay reads back as its clamped 4094, and step delay 23 reads back as segment 5.
    // The shipped image gives RGB, mode 4 and one LED.
    EXPECT_EQ(lighting.breathing(lighting::Breathing::LowerDelay), 4094);
    EXPECT_EQ(lighting.speedSegment(), 5);
    EXPECT_EQ(lighting.ledType(), LedType::Rgb);
    EXPECT_EQ(lighting.activeMode(), 4);
    EXPECT_EQ(lighting.ledCount(), 1);
}

TEST_F(LightingTest, ANewLedTypeOffersItsModesAndAsksForTheDefaults)
{
    Lighting lighting(target());
    // A new type first writes the offered mask for its modes (0x07 for Sync), then the mode byte
    // (0x42). It asks for the defaults to be restored.
    const LedTypeChange change = lighting.chooseLedType(LedType::Sync);
    EXPECT_TRUE(change.result.done());
    EXPECT_TRUE(change.restoreDefaults);
    EXPECT_EQ(change.typeText, "Sync");
    EXPECT_EQ(mouse.sentReports(), (std::vector{liveWrite(42, 0x07), liveWrite(165, 0x42)}));

    mouse.clearFrames();
    // Choosing the type already set is Skipped: it sends nothing and asks for no defaults.
    const LedTypeChange same = lighting.chooseLedType(LedType::Sync);
    EXPECT_EQ(same.result.outcome, WriteResult::Outcome::Skipped);
    EXPECT_FALSE(same.restoreDefaults);
    EXPECT_TRUE(mouse.sentReports().empty());
}

TEST_F(LightingTest, AProfileColourRewritesTheSwitchCodesAndCommits)
{
    KeyCodeSettings settings;
    Lighting lighting(target());
    // With no button in any profile switching to profile 2, there is nothing to recolour, so the
    // call is Skipped.
    EXPECT_EQ(lighting.setProfileColour(1, 2, settings).outcome, WriteResult::Outcome::Skipped)
        << "no button switches to profile 2";
    EXPECT_TRUE(mouse.sentReports().empty());

    // Profile1 button 5 (bytes 20 to 23) and Profile3 button 9 (bytes 36 to 39) both switch to
    // profile 2. After the colour change both hold 07912020, and the first is committed to the
    // stored image at 192 + 20.
    setButton(0, 5, "07810000");
    setButton(2, 9, "07C1F020"); // profile 2 with return-to-zero, the fixed colour
    settings.profileSwitch.changeColour = true;
    ASSERT_TRUE(lighting.setProfileColour(1, 2, settings).done());
    EXPECT_EQ(slice(copies.profiles[0], 20, 4), hexBytes("07912020"));
    EXPECT_EQ(slice(copies.profiles[2], 36, 4), hexBytes("07912020"));
    EXPECT_EQ(settings.profileColourItems[1], 2);
    EXPECT_EQ(lighting.profileColourItem(1), 2);
    // Profile 1 (index 0) has no colour item yet, so it reads -1.
    EXPECT_EQ(lighting.profileColourItem(0), -1);
    EXPECT_EQ(mouse.sentReports(), commitReports(copies, false, 0x00));
    EXPECT_EQ(storedBytes(192 + 20, 4), hexBytes("07912020"));
}

} // namespace
} // namespace vkm::test

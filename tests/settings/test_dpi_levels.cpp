/*
 * Checks the DPI settings held in the Vendor copy. DpiLevels reads the level count from byte 43
 * (count minus one) and the current level from byte 166 (level minus one), along with each level's
 * value and colour, and it writes every change live at once. AimStep rewrites the step of every
 * AIM key and then commits the profiles, and barSegmentLit decides which step-bar segments light.
 * The cases load an altered shipped image, make one call, and compare the live writes, the stored
 * bytes and the section checksums.
 */
#include "settings_fixture.h"

#include "settings/aim_step.h"
#include "settings/dpi_levels.h"
#include "settings/step_bar.h"

namespace vkm::test {
namespace {

using DpiLevelsTest = SettingsTest;

// The shipped image: six levels (800, 1600, 2400, 3200, 4800, 6400), the mouse on level 4 (byte 166 = 3).
TEST_F(DpiLevelsTest, ReadsLevelsValuesColoursAndTheCurrentLevel)
{
    const DpiLevels levels(target());
    EXPECT_EQ(levels.levelCount(), 6);
    EXPECT_EQ(levels.currentLevel(), 4);
    const int expected[] = {800, 1600, 2400, 3200, 4800, 6400};
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(levels.value(level), expected[level - 1]) << level;
    EXPECT_EQ(levels.value(7), 4800) << "a level not in use keeps its table entry";
    EXPECT_FALSE(levels.isEnabled(7));
    // Colours take 3 bytes each from Vendor offset 87, so level 1 uses bytes 87 to 89 and level 2
    // starts at 90.
    EXPECT_EQ(levels.colour(1), (RgbColour{copies.vendor[87], copies.vendor[88], copies.vendor[89]}));
}

TEST_F(DpiLevelsTest, LevelClicksEnableTheNextAndDisableTheLastButNeverTheOnly)
{
    struct Case {
        const char* name;
        int count;   // levels in use before
        int current; // byte 166 before
        int click;
        int shownCurrent; // 0: ignored
        std::vector<FeatureReport> sent;
    };
    const Case cases[] = {
        {"six levels, current 2: level 6 goes", 6, 1, 6, 5, {liveWrite(43, 0x04)}},
        {"a level in the middle does nothing", 6, 1, 3, 0, {}},
        {"the level after the last comes on", 6, 1, 7, 7, {liveWrite(43, 0x06)}},
        {"two after the last does nothing", 6, 1, 8, 0, {}},
        {"the only level stays", 1, 0, 1, 0, {}},
        {"the mouse's level is moved off a level that goes", 3, 2, 3, 2, {liveWrite(43, 0x01), liveWrite(166, 0x01)}},
        {"level 8 goes like the others", 8, 0, 8, 7, {liveWrite(43, 0x06)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceImage image = shippedImage();
        image[43] = std::uint8_t(c.count - 1);
        image[166] = std::uint8_t(c.current);
        load(image);
        DpiLevels levels(target());
        // Clicking the last level in use disables it, and clicking the level after it enables that
        // one; shownCurrentLevel is the new last level, so six levels clicked at 6 give 5, and
        // byte 43 becomes 4.
        const DpiLevelCountChange change = levels.toggleLevel(c.click);
        EXPECT_EQ(change.shownCurrentLevel, c.shownCurrent);
        EXPECT_EQ(change.result.outcome, c.shownCurrent ? WriteResult::Outcome::Done : WriteResult::Outcome::Skipped);
        // With three levels and the mouse on level 3, removing level 3 writes byte 43 = 1 and then
        // moves byte 166 from 2 to 1, so the mouse is not left on the level that went.
        EXPECT_EQ(mouse.sentReports(), c.sent);
        if (c.shownCurrent) {
            EXPECT_EQ(storedBytes(43, 1), std::vector<std::uint8_t>{std::uint8_t(c.shownCurrent - 1)});
            EXPECT_TRUE(storedSectionsValid());
        } else {
            EXPECT_FALSE(change.result.message.isEmpty()) << "a command line says why";
        }
    }
}

TEST_F(DpiLevelsTest, AValueChangeWritesThePairAndResendsTheCurrentLevel)
{
    struct Case {
        const char* name;
        int current; // byte 166
        int level;
        int dpi;
        std::vector<FeatureReport> sent;
    };
    const Case cases[] = {
        {"level 3 at 1600 beside 3200", 3, 3, 1600, {liveWrite(45, 0x96), liveWrite(166, 2), liveWrite(166, 3)}},
        {"level 4 at 200 beside 2400", 3, 4, 200, {liveWrite(45, 0x08), liveWrite(166, 2), liveWrite(166, 3)}},
        {"current level 1 steps to 1 and back",
         0,
         1,
         6400,
         {liveWrite(44, 0x6B), liveWrite(166, 1), liveWrite(166, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceImage image = shippedImage();
        image[166] = std::uint8_t(c.current);
        load(image);
        DpiLevels levels(target());
        // Levels 3 and 4 both write byte 45, and level 1 writes byte 44; byte 166 then steps to a
        // neighbour and back, 2 → 3 for current byte 3 and 1 → 0 for current byte 0.
        ASSERT_TRUE(levels.setValueIndex(c.level, *dpi::valueIndexOf(c.dpi)).done());
        EXPECT_EQ(mouse.sentReports(), c.sent);
        EXPECT_EQ(levels.value(c.level), c.dpi);
        EXPECT_EQ(DpiLevels(target()).value(c.level), c.dpi);
        // Bytes 3 and 4 of the first report are its offset and data byte, which locate and check
        // the stored value.
        EXPECT_EQ(mouse.storedImage()[c.sent[0][3]], c.sent[0][4]) << "the mouse keeps it";
        EXPECT_TRUE(storedSectionsValid());
    }
}

TEST_F(DpiLevelsTest, CurrentLevelAndColoursAreWrittenAtOnce)
{
    DpiLevels levels(target());
    ASSERT_TRUE(levels.setCurrentLevel(6).done());
    ASSERT_TRUE(levels.setColour(2, {0x01, 0x02, 0x03}).done());
    // Component 2 of level 3 is byte 95, where 300 is clamped to 0xFF; the next line clamps -4 to
    // 0x00 at byte 93.
    ASSERT_TRUE(levels.setColourComponent(3, 2, 300).done());
    ASSERT_TRUE(levels.setColourComponent(3, 0, -4).done());
    EXPECT_EQ(mouse.sentReports(),
              (std::vector{liveWrite(166, 5), liveWrite(90, 1, 2, 3, 3), liveWrite(95, 0xFF), liveWrite(93, 0x00)}));
    EXPECT_EQ(levels.currentLevel(), 6);
    EXPECT_EQ(levels.colour(2), (RgbColour{1, 2, 3}));
    EXPECT_EQ(storedBytes(90, 3), hexBytes("010203"));
    EXPECT_TRUE(storedSectionsValid());
}

TEST_F(DpiLevelsTest, LevelsNotInUseAndBadNumbersAreRefusedWithoutAWrite)
{
    DpiLevels levels(target());
    // Levels 7 and 0 are not in use, value index 12 is refused, colour level 9 is refused, and
    // counts of 9 and 0 are refused; every message key must exist in language table 2.
    for (const WriteResult& result :
         {levels.setCurrentLevel(7), levels.setCurrentLevel(0), levels.setValueIndex(7, 2), levels.setValueIndex(1, 12),
          levels.setColour(9, {}), levels.setLevelCount(9).result, levels.setLevelCount(0).result}) {
        EXPECT_EQ(result.outcome, WriteResult::Outcome::Refused);
        EXPECT_TRUE(languageTable(2).contains(result.messageKey)) << result.messageKey.toStdString();
        EXPECT_FALSE(result.messageText(languageTable(2)).isEmpty());
    }
    EXPECT_TRUE(mouse.sentReports().empty());
}

TEST_F(DpiLevelsTest, ACountChosenDirectlyShowsTheLastLevelAsCurrent)
{
    DpiLevels levels(target());
    const DpiLevelCountChange change = levels.setLevelCount(8);
    EXPECT_TRUE(change.result.done());
    EXPECT_EQ(change.shownCurrentLevel, 8);
    EXPECT_EQ(mouse.sentReports(), std::vector{liveWrite(43, 0x07)});
}

TEST_F(DpiLevelsTest, AimStepNeedsAnAimKeyAndRewritesEveryOne)
{
    KeyCodeSettings settings;
    settings.aimDpiStep = 7;
    AimStep aim(target(), settings);
    // With no AIM key in any profile, the choice is refused with Str105 and the step falls back to
    // 1, not to the 7 set before.
    const WriteResult refused = aim.choose(5);
    EXPECT_EQ(refused.outcome, WriteResult::Outcome::Refused);
    EXPECT_EQ(refused.messageKey, "Str105");
    EXPECT_EQ(settings.aimDpiStep, 1) << "the choice is undone";
    EXPECT_TRUE(mouse.sentReports().empty());

    // setButton counts keys from 0, so these codes land at bytes 8 to 11 of profile index 1 and
    // bytes 44 to 47 of profile index 2.
    setButton(1, 2, "05000000");
    setButton(2, 11, "05FF0000");
    ASSERT_TRUE(aim.choose(5).done());
    EXPECT_EQ(settings.aimDpiStep, 5);
    // Step 5 is stored as 04 in the second byte of each AIM key, replacing whatever byte was
    // there, including FF.
    EXPECT_EQ(slice(copies.profiles[1], 8, 4), hexBytes("05040000"));
    EXPECT_EQ(slice(copies.profiles[2], 44, 4), hexBytes("05040000"));
    EXPECT_EQ(mouse.sentReports(), commitReports(copies, false, 0x00));
    // Profile 2 starts at byte 241, 49 bytes after Profile1 at 192, since the three profiles
    // together span 147 bytes.
    EXPECT_EQ(storedBytes(241 + 8, 4), hexBytes("05040000"));
    EXPECT_TRUE(storedSectionsValid());
    EXPECT_EQ(aim.shownStep(1), 5);
    EXPECT_EQ(aim.shownStep(0), 1) << "a profile without an AIM key shows step 1";
    setButton(0, 3, "05680000"); // a damaged code: step byte 104
    EXPECT_EQ(aim.shownStep(0), 1) << "a step byte beyond the twelve steps names no step";
}

TEST(StepBar, LightsOneSegmentOrTheRunUpToTheStep)
{
    // With a third argument of 1, only the segment equal to the step lights; with 0, every segment
    // up to the step lights.
    EXPECT_TRUE(barSegmentLit(5, 5, 1));
    EXPECT_FALSE(barSegmentLit(4, 5, 1));
    for (int segment = 1; segment <= 12; ++segment)
        EXPECT_EQ(barSegmentLit(segment, 5, 0), segment <= 5) << segment;
}

} // namespace
} // namespace vkm::test

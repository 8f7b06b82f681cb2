/*
 * Checks the value rules of the fire page and how the page model edits fire records and the user
 * section. Axis values are clamped so that a record's X or Y plus its offset in the user section
 * stays a signed byte; counts and times are clamped to one and two unsigned bytes. FirePageModel
 * works on the FireMacros and ImageCopies it is given, so the tests read its edits back from those
 * two objects.
 */
#include "fire/fire_area.h"
#include "fire/fire_page_model.h"
#include "fire/gun_presets.h"
#include "macros/event_lines.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

TEST(FireFieldRules, AxisValuesKeepTheirSumWithTheOtherValueInRange)
{
    struct Case {
        int typed, other, kept;
    };
    // The typed value and its sum with the other must both lie in -128 to 127: 120 with 20 keeps
    // 127 - 20 = 107, -50 with -100 keeps -128 + 100 = -28, and -5 with 127 stays, the sum being
    // 122.
    for (const Case& c :
         {Case{120, 20, 107}, Case{-50, -100, -28}, Case{300, 0, 127}, Case{-300, 0, -128}, Case{127, 0, 127},
          Case{-128, 0, -128}, Case{-5, 127, -5}, Case{100, 28, 99}, Case{-100, -28, -100}, Case{-100, -29, -99}}) {
        SCOPED_TRACE(testing::Message() << c.typed << " with " << c.other);
        EXPECT_EQ(clampFireAxis(c.typed, c.other), c.kept);
    }
    EXPECT_EQ(clampFireCount(-1), 0);
    EXPECT_EQ(clampFireCount(256), 255);
    EXPECT_EQ(clampFireTime(70000), 65535);
    EXPECT_EQ(clampFireTime(-3), 0);
}

TEST(FireFieldRules, AnInsertedMoveIsWrittenAsTwosComplementBytes)
{
    const auto x = static_cast<std::uint8_t>(clampFireAxis(-5, 0));
    const auto y = static_cast<std::uint8_t>(clampFireAxis(-7, 0));
    const std::uint8_t move[] = {0x04, x, y};
    // -5 and -7 cast to bytes are 0xFB and 0xF9, the form the event line shows.
    EXPECT_EQ(macro::eventLine(move), "3 04FBF9");
}

class FirePage : public ::testing::Test {
protected:
    void SetUp() override { splitFireArea(fire, defaultFireArea()); }
    FireMacros fire;
    ImageCopies copies;
    // Declared after fire and copies, which it takes, so both exist before the model is built.
    FirePageModel page{fire, copies};
};

TEST_F(FirePage, PresetsShowTheRecordsOfTheirRun)
{
    struct Case {
        int preset;
        std::vector<int> records;
    };
    // Presets 0 to 4 show their own record; preset 5 shows records 5 and 6, preset 6 records 7 to
    // 9.
    for (const Case& c : {Case{0, {0}}, Case{4, {4}}, Case{5, {5, 6}}, Case{6, {7, 8, 9}}}) {
        page.choosePreset(c.preset);
        ASSERT_EQ(page.columnCount(), int(c.records.size()));
        for (int col = 0; col < page.columnCount(); ++col)
            EXPECT_EQ(page.columnRecord(col), c.records[std::size_t(col)]);
    }
    page.choosePreset(0);
    // Choosing a preset stores the record length, 18 for the default first record.
    EXPECT_EQ(fire.lengths[0], 18);
    EXPECT_EQ(page.parameters(0).y.value, 5);
    EXPECT_EQ(page.parameters(0).time.value, 50);
    page.choosePreset(6);
    EXPECT_EQ(page.parameters(2).y.value, 32); // record 10
}

TEST_F(FirePage, EditsGoIntoTheRecordAndTheUserSection)
{
    copies.user[FireOffsetXByte] = 20;
    page.choosePreset(0);
    // With an X offset of 20 the typed 120 is clamped to 107 so that the sum stays 127.
    EXPECT_EQ(page.setX(0, 120), 107);
    EXPECT_EQ(fire.records[0][*page.parameters(0).x.position], 107);
    EXPECT_EQ(page.setY(0, -3), -3);
    EXPECT_EQ(fire.records[0][*page.parameters(0).y.position], 0xFD);
    EXPECT_EQ(page.setCount(0, 300), 255);
    EXPECT_EQ(fire.records[0][*page.parameters(0).count.position], 0xFF);
    EXPECT_EQ(page.setTime(0, 300), 300);
    // A time of 300 is stored high byte first as 01 2C.
    EXPECT_EQ(fire.records[0][*page.parameters(0).time.position], 0x01);
    EXPECT_EQ(fire.records[0][*page.parameters(0).time.position + 1], 0x2C);

    EXPECT_EQ(page.setX(0, -100), -100);
    // Against an X of -100 the offset is clamped to -28, stored as 256 - 28 = 0xE4.
    EXPECT_EQ(page.setOffsetX(0, -50), -28);
    EXPECT_EQ(copies.user[FireOffsetXByte], 0xE4);
    EXPECT_EQ(page.setOffsetY(0, 5), 5);
    EXPECT_EQ(copies.user[FireOffsetYByte], 5);

    page.choosePreset(6); // column 2 is record 9: offsets go to bytes 7 + 8 and 17 + 8
    page.setOffsetX(1, -1);
    EXPECT_EQ(copies.user[FireOffsetXByte + 8], 0xFF);
    // The offset reads back signed: byte 0xFF shows as -1.
    EXPECT_EQ(page.offsetX(1), -1);
}

TEST_F(FirePage, ASignedByteShowsOverItsWholeRange)
{
    const std::size_t xAt = 7; // default record 1: A1 FE 00 28 FD 00 04 [X] [Y]
    fire.records[0][xAt] = 0x80;
    copies.user[FireOffsetYByte] = 0x81;
    page.choosePreset(0);
    // Bytes are read as signed, so 0x80 shows as -128 and 0x81 as -127.
    EXPECT_EQ(page.parameters(0).x.value, -128);
    EXPECT_EQ(page.offsetY(0), -127);
}

TEST_F(FirePage, ValuesWithoutAPlaceInTheRecordChangeNothing)
{
    fire.records[3] = FireRecord{0xA1, 0xFE, 0x00, 0x10, 0x21, 0x00};
    const FireRecord before = fire.records[3];
    page.choosePreset(3);
    // The clamped value still comes back although the record has no move to hold it.
    EXPECT_EQ(page.setX(0, 9), 9);
    page.setY(0, 9);
    page.setTime(0, 9);
    page.setCount(0, 9);
    EXPECT_EQ(fire.records[3], before);
}

TEST_F(FirePage, TheLeftButtonOptionToggles)
{
    EXPECT_FALSE(page.leftButton());
    page.toggleLeftButton();
    EXPECT_TRUE(page.leftButton());
    page.toggleLeftButton();
    EXPECT_FALSE(page.leftButton());
}

} // namespace
} // namespace vkm::test

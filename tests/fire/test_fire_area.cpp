/*
 * Checks how the fire area is split into and joined from its names and records, how its names are
 * listed, renamed and reset, and how gun macro files fill it and reach the mouse. The byte tests
 * work on a FireMacros and a FireArea only; FireAreaWrite adds an emulated I2C mouse and checks
 * the frames sent and the stored image. Offsets are area offsets, and the area sits at byte 1536
 * of the 2048-byte image.
 */
#include "base/resources.h"
#include "device/emulated_fixture.h"
#include "editor/app_state.h"
#include "fire/fire_area.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

// Byte i holds i * 7 + 3 cut to 8 bits, so neighbouring bytes differ and an offset slip shows:
// byte 16 is 115 and byte 479 is 3356 mod 256 = 28.
FireArea patternArea()
{
    FireArea area;
    for (std::size_t i = 0; i < area.size(); ++i)
        area[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return area;
}

TEST(FireArea, SplitAndJoinCarryTheLastThirtyTwoBytes)
{
    const FireArea area = patternArea();
    FireMacros fire;
    splitFireArea(fire, area);
    // Names are 16 bytes and records 32, so ten names fill bytes 0 to 159 and ten records bytes
    // 160 to 479.
    EXPECT_EQ(fire.names[1][0], area[16]);
    EXPECT_EQ(fire.records[9][31], area[479]);
    FireArea joined{};
    // Filling with 0xEE shows that the join writes only the first 480 bytes and leaves the last 32
    // alone.
    joined.fill(0xEE);
    joinFireArea(fire, joined);
    EXPECT_TRUE(std::equal(area.begin(), area.begin() + 480, joined.begin()));
    EXPECT_TRUE(std::all_of(joined.begin() + 480, joined.end(), [](std::uint8_t b) { return b == 0xEE; }));
}

TEST(FireArea, NamesListSkipsEmptyAndErasedFields)
{
    FireMacros fire;
    // Names hold two bytes per character, high byte zero, so a 16-byte field holds eight
    // characters and "AK47-Long" lists as "AK47-Lon".
    fire.names[0] = encodeName("Gun");
    fire.names[1].fill(0xFF);
    fire.names[3] = encodeName("AK47-Long");
    const auto items = listedFireMacroNames(fire);
    ASSERT_EQ(items.size(), 2u);
    // Each item carries its record index, not its place in the list, so record 3 stays 3 after
    // names 1 and 2 are skipped.
    EXPECT_EQ(items[0].record, 0);
    EXPECT_EQ(items[1].record, 3);
    EXPECT_EQ(items[1].name, "AK47-Lon");

    setFireMacroName(fire, 3, "M4");
    EXPECT_EQ(fire.names[3], (NameField{0x00, 'M', 0x00, '4'}));
}

TEST(FireArea, DefaultsAndReset)
{
    const FireArea defaults = defaultFireArea();
    FireMacros fire;
    splitFireArea(fire, defaults);
    EXPECT_EQ(decodeName(fire.names[9]), "Macro10");
    EXPECT_EQ(fire.records[0], defaultFireRecord(0));
    EXPECT_TRUE(std::all_of(defaults.begin() + 480, defaults.end(), [](std::uint8_t b) { return b == 0xFF; }));
    const std::array<std::uint8_t, 17> second{0xFD, 0x00, 0xA1, 0xFE, 0x00, 0x01, 0x21, 0xFE, 0x00,
                                              0x01, 0x04, 0x00, 0x03, 0xFE, 0x00, 0x01, 0xFC};
    EXPECT_TRUE(std::equal(second.begin(), second.end(), fire.records[1].begin()));

    fire.names[2] = encodeName("Custom");
    fire.records[4].fill(0x5A);
    fire.lengths[4] = 9;
    // Reset brings the names back to their defaults, clears the first 24 bytes of record 4 and
    // keeps bytes 24 to 31 and the stored length 9.
    resetFireTables(fire);
    EXPECT_EQ(decodeName(fire.names[2]), "Macro3");
    EXPECT_TRUE(
        std::all_of(fire.records[4].begin(), fire.records[4].begin() + 24, [](std::uint8_t b) { return b == 0; }));
    EXPECT_TRUE(
        std::all_of(fire.records[4].begin() + 24, fire.records[4].end(), [](std::uint8_t b) { return b == 0x5A; }));
    EXPECT_EQ(fire.lengths[4], 9);
}

TEST(FireArea, DefaultImageHoldsTheDefaultFireArea)
{
    const QByteArray image = loadResource("VKM4207xData_Cfg1");
    ASSERT_EQ(image.size(), 2048);
    const FireArea expected = defaultFireArea();
    EXPECT_EQ(image.mid(1536, 512), QByteArray(reinterpret_cast<const char*>(expected.data()), 512));
}

// A 170-byte file covers the 160 name bytes and the first 10 bytes of record 0, so byte 10 of
// record 0 and all of record 5 keep their defaults.
TEST(FireArea, ShortGunFileFillsOnlyItsLeadingBytes)
{
    FireMacros fire;
    splitFireArea(fire, defaultFireArea());
    QByteArray gunFile(170, '\x11');
    readGunMacroBytes(fire, gunFile);
    EXPECT_EQ(fire.names[9][15], 0x11);
    EXPECT_EQ(fire.records[0][9], 0x11);
    EXPECT_EQ(fire.records[0][10], defaultFireRecord(0)[10]);
    EXPECT_EQ(fire.records[5], defaultFireRecord(5));
    // A longer file still fills the records up to byte 479.
    readGunMacroBytes(fire, QByteArray(600, '\x22'));
    EXPECT_EQ(fire.records[9][31], 0x22);
}

class FireAreaWrite : public EmulatedMouseTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(connect());
        state.mouseMemoryType = MemoryType::I2C;
        state.copies.fireArea = patternArea();
        splitFireArea(state.fireMacros, state.copies.fireArea);
    }
    AppState state;
};

TEST_F(FireAreaWrite, GunImportJoinsAndWritesTheWholeArea)
{
    TempDir dir;
    ASSERT_TRUE(
        importGunMacroFile(state, state.fireMacros, dir.write("gun.bin", QByteArray(480, '\x33')), memory).done());
    const auto sent = sentFrames();
    // One write command and 74 data reports: 512 bytes at 7 per report need 74 reports (518
    // bytes), and 0x0600, 0x0200 in the command are address 1536, length 512.
    ASSERT_EQ(sent.size(), 1u + 74u);
    EXPECT_EQ(sent[0], frame({0x40, 0x07, 0x06, 0x00, 0x02, 0x00}));
    const auto stored = mouse.storedImage();
    EXPECT_TRUE(std::all_of(stored.begin() + 1536, stored.begin() + 2016, [](std::uint8_t b) { return b == 0x33; }));
    // The last 32 bytes are left to the join, so they still hold the state's own copy, here the
    // pattern.
    EXPECT_TRUE(std::equal(stored.begin() + 2016, stored.end(), patternArea().begin() + 480));

    mouse.clearFrames();
    const WriteResult missing = importGunMacroFile(state, state.fireMacros, dir.path("none.bin"), memory);
    EXPECT_EQ(missing.outcome, WriteResult::Outcome::Refused);
    EXPECT_TRUE(missing.messageText(languageTable(2)).contains("none.bin"))
        << missing.messageText(languageTable(2)).toStdString();
    // With Flash memory nothing is written; the frames cleared before the missing-file import show
    // that neither call sent anything.
    state.mouseMemoryType = MemoryType::Flash;
    EXPECT_FALSE(writeFireArea(state, state.fireMacros, memory));
    EXPECT_TRUE(sentFrames().empty());
}

} // namespace
} // namespace vkm::test

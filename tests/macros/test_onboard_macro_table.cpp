/*
 * Tests how the onboard macro area is parsed into records, and how records are added, deleted,
 * bound to buttons and replaced by a raw import. Each record is a 16-byte name followed by a
 * stream ending in 0x00. The first record's address is 0x0200, and each next one is the previous
 * address plus the previous record's length. The tests start from stateWithMacros, which builds
 * records of the given lengths named M0, M1 and so on. They then edit state.copies.macroArea and
 * call reparseMacroArea, or call the edit functions, and compare names, addresses, button code
 * texts and the rebuilt area bytes.
 */
#include "macros/macro_key_code.h"
#include "macros/macro_references.h"
#include "macros/onboard_macro_edit.h"
#include "onboard_fixture.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

// Addresses of the entries in use, in table order; unused entries are skipped, so there is one
// address per record.
std::vector<std::uint16_t> addresses(const AppState& state)
{
    std::vector<std::uint16_t> result;
    for (const auto& entry : state.onboardMacros.entries)
        if (entry.inUse())
            result.push_back(entry.streamAddress);
    return result;
}

TEST(OnboardMacroParse, EmptyErasedAndGarbageAreasHoldNoMacros)
{
    // An all-zero area and an erased all-0xFF area both parse to no records, and reparsing
    // rewrites either one as all zeros.
    for (std::uint8_t fill : {0x00, 0xFF}) {
        AppState state;
        state.copies.macroArea.fill(fill);
        reparseMacroArea(state.onboardMacros, state.copies.macroArea);
        EXPECT_EQ(macroCount(state.onboardMacros), 0);
        // Even with no records, entry 0 still carries the start address rather than zero.
        EXPECT_EQ(state.onboardMacros.entries[0].streamAddress, FirstStreamAddress);
        EXPECT_EQ(state.copies.macroArea, MacroArea{}); // rebuilt: all zero
    }
    AppState halfErased;
    // A name byte followed by 0xFF is not taken as a record either.
    halfErased.copies.macroArea[0] = 'A';
    halfErased.copies.macroArea[1] = 0xFF;
    reparseMacroArea(halfErased.onboardMacros, halfErased.copies.macroArea);
    EXPECT_EQ(macroCount(halfErased.onboardMacros), 0);
}

TEST(OnboardMacroParse, RecordLengthsGiveStreamAddresses)
{
    const AppState single = stateWithMacros({17, 30});
    // A 17-byte record is a name and an empty stream, so the second address is 0x0200 + 17 =
    // 0x0211.
    EXPECT_EQ(addresses(single), (std::vector<std::uint16_t>{0x0200, 0x0211}));
    EXPECT_EQ(single.onboardMacros.entries[0].length, 17);

    const AppState two = stateWithMacros({100, 50});
    // The second record starts 100 bytes later: 0x0200 + 0x64 = 0x0264, and the total is 100 + 50
    // = 150.
    EXPECT_EQ(addresses(two), (std::vector<std::uint16_t>{0x0200, 0x0264}));
    EXPECT_EQ(macroNames(two.onboardMacros), (QStringList{"M0", "M1"}));
    EXPECT_EQ(two.onboardMacros.totalLength, 150);
    EXPECT_EQ(onboardMacrosLength(two.onboardMacros), 150u);
}

TEST(OnboardMacroParse, UnknownCodeEndsTheStreamAndIsStoredAsTheEnd)
{
    AppState state = stateWithMacros({});
    auto record = macroRecord("X", 20);
    // Byte 16 holds the stream's first code, 0xA1; the unknown 0x99 at byte 17 ends the stream and
    // is rewritten as 0x00, so the record is 16 + 1 + 1 = 18 bytes.
    record[17] = 0x99;
    record[18] = 0x00;
    std::copy(record.begin(), record.end(), state.copies.macroArea.begin());
    reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    ASSERT_EQ(macroCount(state.onboardMacros), 1);
    EXPECT_EQ(state.onboardMacros.entries[0].length, 18);
    EXPECT_EQ(state.copies.macroArea[16], 0xA1);
    EXPECT_EQ(state.copies.macroArea[17], 0x00);
    EXPECT_EQ(state.copies.macroArea[18], 0x00);
}

TEST(OnboardMacroParse, StreamWithoutEndKeepsItsNameWithAnEmptyStream)
{
    AppState state = stateWithMacros({});
    const NameField name = encodeName("Loop");
    std::copy(name.begin(), name.end(), state.copies.macroArea.begin());
    // A name followed by 0xA1 up to the area's end has no end byte; the parser keeps the name,
    // cuts the stream down to a single 0x00 (17 bytes) and clears everything after it.
    std::fill(state.copies.macroArea.begin() + 16, state.copies.macroArea.end(), 0xA1);
    reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    ASSERT_EQ(macroCount(state.onboardMacros), 1);
    EXPECT_EQ(state.onboardMacros.entries[0].length, 17);
    EXPECT_EQ(state.copies.macroArea[16], 0x00);
    EXPECT_TRUE(std::all_of(state.copies.macroArea.begin() + 16, state.copies.macroArea.end(),
                            [](std::uint8_t b) { return b == 0; }));
}

TEST(OnboardMacroParse, RecordsNeverReachPastTheArea)
{
    // 272 + 200 = 472 bytes used.
    AppState state = stateWithMacros({272, 200});
    EXPECT_EQ(macroCount(state.onboardMacros), 2);
    // A third name in the last 40 bytes whose stream would run past the area: it ends at the area's end.
    const NameField name = encodeName("Tail");
    // The name fills offsets 472 to 487, and 0xA1 runs from 488 to 511 without an end byte.
    std::copy(name.begin(), name.end(), state.copies.macroArea.begin() + 472);
    std::fill(state.copies.macroArea.begin() + 488, state.copies.macroArea.end(), 0xA1);
    reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    EXPECT_EQ(macroCount(state.onboardMacros), 3);
    // However the stream is cut, the total stays within the 512-byte area.
    EXPECT_LE(onboardMacrosLength(state.onboardMacros), 512u);
}

class OnboardMacroReferences : public ::testing::Test {
protected:
    // Three records; profile 1 button 1 and profile 3 button 12 refer to the first, profile 2 button 5 to
    // the third, profile 1 button 2 keeps the left button.
    void SetUp() override
    {
        state = stateWithMacros({40, 30, 20});
        setButtonCode(state, 0, 0, macroKeyCode(0x0200));
        setButtonCode(state, 2, 11, macroKeyCode(0x0200));
        // The records sit at 0x0200, 0x0228 and 0x0246 (0x0200 + 40 + 30), so this button points
        // at the third record.
        setButtonCode(state, 1, 4, macroKeyCode(0x0200 + 70));
        setButtonCode(state, 0, 1, "01010000");
    }
    AppState state;
};

TEST_F(OnboardMacroReferences, DeleteRepointsButtonsOfAllThreeProfiles)
{
    // Deleting the first record moves the others down by 40 bytes. The third record goes from
    // 0x0246 to 0x0200 + 30 = 0x021E, and buttons that pointed at the deleted record become
    // 00000000.
    ASSERT_TRUE(deleteOnboardMacro(state, state.onboardMacros, 0));
    EXPECT_EQ(macroNames(state.onboardMacros), (QStringList{"M1", "M2"}));
    EXPECT_EQ(addresses(state), (std::vector<std::uint16_t>{0x0200, 0x0200 + 30}));
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 0, 0), "00000000");
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 2, 11), "00000000");
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 1, 4), "10021E00");
    // Each button takes four bytes of its profile section, button b at offset 4 × b, so button
    // index 4 is at bytes 16 to 19.
    const auto& profile2 = state.copies.profiles[1];
    EXPECT_EQ(std::vector<std::uint8_t>(profile2.begin() + 16, profile2.begin() + 20),
              (std::vector<std::uint8_t>{0x10, 0x02, 0x1E, 0x00}));
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 0, 1), "01010000");
    EXPECT_EQ(state.copies.macroArea[50], 0x00); // the area closed up: 30 + 20 bytes, then zeros
    // M2 now starts directly after M1's 30 bytes.
    EXPECT_EQ(decodeName(nameFieldAt(state.copies.macroArea.data() + 30)), "M2");
}

TEST_F(OnboardMacroReferences, DeleteAndBindNeedAnI2CMouse)
{
    state.mouseMemoryType = MemoryType::Flash;
    // With Flash memory both edits return false and all three records stay; with I2C, index 3 is
    // refused because only indices 0 to 2 exist.
    EXPECT_FALSE(deleteOnboardMacro(state, state.onboardMacros, 0));
    EXPECT_FALSE(bindMacroToButton(state, state.onboardMacros, 0, 5, 1));
    EXPECT_EQ(macroCount(state.onboardMacros), 3);
    state.mouseMemoryType = MemoryType::I2C;
    EXPECT_FALSE(deleteOnboardMacro(state, state.onboardMacros, 3));
}

TEST_F(OnboardMacroReferences, KeyNamedLikeAMacroKeepsItsFunction)
{
    // A macro named like a key's own name must not capture that key.
    state.onboardMacros.entries[1].name = encodeName("Forward");
    // Rebuilds the area so its bytes carry the new name before the buttons are repointed.
    buildMacroArea(state.onboardMacros, state.copies.macroArea);
    setButtonCode(state, 0, 3, "01100000");
    repointMacroButtons(state, state.onboardMacros);
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 0, 3), "01100000");
    // Profile index 2, button index 11 still points at the first record.
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 2, 11), "10020000");
}

TEST_F(OnboardMacroReferences, BindKeepsTheLastLeftButton)
{
    // Binding over the only left button is refused; once button index 11 also holds the
    // left-button code, the same bind succeeds.
    EXPECT_FALSE(bindMacroToButton(state, state.onboardMacros, 0, 1, 2));
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 0, 1), "01010000");
    setButtonCode(state, 0, 11, "01010000");
    ASSERT_TRUE(bindMacroToButton(state, state.onboardMacros, 0, 1, 2));
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 0, 1), "10024600");
    // Byte 6 is the third byte of button index 1 (offset 4 to 7), the low byte of the third
    // record's address 0x0246.
    EXPECT_EQ(state.copies.profiles[0][6], 0x46);
    const auto names = onboardMacroNames(state.onboardMacros);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[2].streamAddress, 0x0246);
    EXPECT_EQ(names[2].name, "M2");
    EXPECT_FALSE(bindMacroToButton(state, state.onboardMacros, 0, 3, 3)); // no fourth record
}

TEST(OnboardMacroAdd, SizeAndNameRules)
{
    MacroStream stream{};
    stream.fill(0xA1);
    // streamOf(n) gives n − 1 bytes of 0xA1 and then the 0x00 end, so the record takes 16 + n
    // bytes.
    auto streamOf = [&](std::size_t streamLength) {
        MacroStream s = stream;
        s[streamLength - 1] = 0x00;
        return s;
    };
    AppState state = stateWithMacros({272, 200}); // 472 bytes used

    const MacroArea before = state.copies.macroArea;
    // 472 + 16 + 25 = 513 does not fit the 512-byte area, so the add is refused and neither the
    // area nor the table changes.
    EXPECT_EQ(addOnboardMacro(state, state.onboardMacros, encodeName("Big"), streamOf(25)),
              AddMacroOutcome::TooLong); // 513
    EXPECT_EQ(messageKey(AddMacroOutcome::TooLong), "Str103");
    EXPECT_EQ(state.copies.macroArea, before);
    EXPECT_EQ(macroCount(state.onboardMacros), 2);

    EXPECT_EQ(addOnboardMacro(state, state.onboardMacros, encodeName("M1"), streamOf(5)),
              AddMacroOutcome::AlreadyExists);
    EXPECT_EQ(messageKey(AddMacroOutcome::AlreadyExists), "Str106");

    // 472 + 16 + 24 = 512 fills the area exactly; the record starts at 0x0200 + 472, its last byte
    // 511 is the end, and 510 is still 0xA1.
    EXPECT_EQ(addOnboardMacro(state, state.onboardMacros, encodeName("Fits"), streamOf(24)),
              AddMacroOutcome::Added); // exactly 512
    EXPECT_EQ(macroNames(state.onboardMacros), (QStringList{"M0", "M1", "Fits"}));
    EXPECT_EQ(state.onboardMacros.entries[2].streamAddress, 0x0200 + 472);
    EXPECT_EQ(state.copies.macroArea[511], 0x00);
    EXPECT_EQ(state.copies.macroArea[510], 0xA1);
}

TEST(OnboardMacroAdd, SixteenthMacroAndFlashMouseDoNothing)
{
    // Fifteen 17-byte records fill the table although only 255 bytes are used.
    AppState full = stateWithMacros({17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17});
    ASSERT_EQ(macroCount(full.onboardMacros), 15);
    MacroStream empty{};
    // A sixteenth add is refused as Full, and Full has no message key.
    EXPECT_EQ(addOnboardMacro(full, full.onboardMacros, encodeName("New"), empty), AddMacroOutcome::Full);
    EXPECT_EQ(messageKey(AddMacroOutcome::Full), "");
    EXPECT_EQ(macroCount(full.onboardMacros), 15);

    AppState flash = stateWithMacros({});
    // MemoryType::None refuses the add as Unavailable and leaves the table empty.
    flash.mouseMemoryType = MemoryType::None;
    EXPECT_EQ(addOnboardMacro(flash, flash.onboardMacros, encodeName("New"), empty), AddMacroOutcome::Unavailable);
    EXPECT_EQ(macroCount(flash.onboardMacros), 0);
}

TEST(OnboardMacroRawImport, ShortFileReplacesOnlyItsLeadingBytes)
{
    AppState state = stateWithMacros({100, 50});
    const auto replacement = macroRecord("New", 100);
    // A 100-byte import overwrites only the first record's 100 bytes, and M1 after it parses again
    // unchanged.
    ASSERT_TRUE(importRawMacroArea(state, state.onboardMacros,
                                   QByteArray(reinterpret_cast<const char*>(replacement.data()), 100)));
    EXPECT_EQ(macroNames(state.onboardMacros), (QStringList{"New", "M1"}));
    EXPECT_EQ(state.onboardMacros.entries[1].length, 50);

    // 600 zero bytes, more than the 512-byte area, still import and leave no records, because an
    // all-zero area parses to none.
    QByteArray large(600, '\0');
    ASSERT_TRUE(importRawMacroArea(state, state.onboardMacros, large));
    EXPECT_EQ(macroCount(state.onboardMacros), 0);
}

} // namespace
} // namespace vkm::test

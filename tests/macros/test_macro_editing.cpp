/*
 * Covers the editing rules for macro scripts and the macro library file. These are clamping typed
 * values, the text shown for each row, deleting, editing and inserting rows, creating, renaming
 * and deleting library slots, compiling scripts into slots, and refusing damaged or foreign files.
 * Script rows are numbered from 0 after the mode line, so row n is script[n + 1]. The LibraryEdits
 * fixture opens a library in a fresh temporary data folder, and tests compare the file with
 * libraryBytes to show that each accepted edit was saved and each refusal left it alone.
 */
#include "macros/field_rules.h"
#include "macros/library_edits.h"
#include "macros/macro_file_checks.h"
#include "macros/script_editing.h"
#include "support/result_check.h"
#include "support/temp_dir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vkm::test {
namespace {

using namespace macro;

// Two press-release pairs of key A under mode 10, used to check how deletes pair presses with
// releases.
const QStringList PressReleasePressRelease{"10", "1 A CODE:8204", "2 A CODE:0204", "1 A CODE:8204", "2 A CODE:0204"};

// A delay is kept within 1..65535, with empty or 0 becoming 1 and overlong digits clamped instead
// of overflowing. A repeat count stops at 254. An axis value stays within -128..127, a lone minus
// is left as typed, and empty becomes 0.
TEST(FieldRules, ValuesAreKeptInTheirRanges)
{
    const struct {
        QString (*rule)(const QString&);
        const char* typed;
        const char* shown;
    } cases[] = {
        {normalizedDelayText, "70000", "65535"}, {normalizedDelayText, "", "1"},
        {normalizedDelayText, "0", "1"},         {normalizedDelayText, "99999999999999999999", "65535"},
        {normalizedRepeatText, "300", "254"},    {normalizedRepeatText, "", "1"},
        {normalizedAxisText, "-200", "-128"},    {normalizedAxisText, "128", "127"},
        {normalizedAxisText, "-", "-"},          {normalizedAxisText, "", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rule(c.typed), c.shown) << c.typed;
}

TEST(ScriptEditing, RowTexts)
{
    // In 3 04807F the bytes 80 and 7F are read as signed, giving X -128 and Y 127, and in 7 FD0A
    // the count 0x0A shows as 10.
    EXPECT_EQ(rowText("1 A CODE:8204"), "A");
    EXPECT_EQ(rowText("0 120"), "120 ms");
    EXPECT_EQ(rowText("3 04807F"), "X: -128  Y: 127");
    EXPECT_EQ(rowText("7 FD0A"), "Rep-Start  10");
    EXPECT_EQ(rowText("8 FC"), "Rep-Stop");
}

TEST(ScriptEditing, DeletingAPressTakesTheNextReleaseOfTheSameKey)
{
    QStringList script = PressReleasePressRelease;
    // Row 2 is the second press, script[3], so its release at script[4] is removed with it and the
    // selection moves to the row above.
    const RowChange change = deleteRow(script, 2);
    EXPECT_TRUE(change.result.done());
    EXPECT_EQ(script, PressReleasePressRelease.mid(0, 3));
    EXPECT_EQ(change.selectRow, 1);
}

TEST(ScriptEditing, DeletingAReleaseTakesTheNearestEarlierPress)
{
    QStringList script{"00", "1 A CODE:8204", "1 A CODE:8204", "2 A CODE:0204"};
    // Row 2 is a release, and the nearest earlier press is row 1, so the first press survives and
    // the selection lands on row 0.
    const RowChange change = deleteRow(script, 2);
    EXPECT_EQ(script, (QStringList{"00", "1 A CODE:8204"}));
    EXPECT_EQ(change.selectRow, 0);
}

TEST(ScriptEditing, APressWithoutItsReleaseIsNotDeleted)
{
    // A's press has no release of A after it, so deleting either row is refused with
    // ContentErrorText and the script is left unchanged.
    QStringList script{"00", "1 A CODE:8204", "2 B CODE:0205"};
    const QStringList before = script;
    for (int row : {0, 1}) {
        const RowChange change = deleteRow(script, row);
        EXPECT_EQ(change.result.message, ContentErrorText);
        EXPECT_EQ(script, before);
    }
}

TEST(ScriptEditing, EditsKeepTheRowType)
{
    QStringList script{"10", "2 A CODE:0204", "0 50", "3 040000", "7 FD0A"};
    // Each edit checks the row's type first, which is why editDelayRow on key row 0 fails. A key
    // edit keeps press or release, turning release 0204 into 02E1; a move of -2, 10 becomes 04 FE
    // 0A; and repeat 254 becomes FD FE.
    EXPECT_TRUE(editKeyRow(script, 0, "Shift", 0xE1));
    EXPECT_TRUE(editDelayRow(script, 1, 300));
    EXPECT_TRUE(editMoveRow(script, 2, -2, 10));
    EXPECT_TRUE(editRepeatRow(script, 3, 254));
    EXPECT_FALSE(editDelayRow(script, 0, 10));
    EXPECT_EQ(script, (QStringList{"10", "2 Shift CODE:02E1", "0 300", "3 04FE0A", "7 FDFE"}));
}

TEST(ScriptEditing, InsertsGoFrontOrBackWithinTheRoom)
{
    QStringList script{"10", "1 A CODE:8204", "2 A CODE:0204"};
    InsertValue value;
    value.delay = 30;
    // The last argument is the bytes already used. DelayBack goes after row 1 and selects row 2,
    // RepeatStart goes before row 0, and RepeatEnd goes after the row that is then row 3, the new
    // delay.
    EXPECT_EQ(insertRow(script, 1, InsertKind::DelayBack, value, 5).selectRow, 2);
    EXPECT_EQ(insertRow(script, 0, InsertKind::RepeatStart, value, 8).selectRow, 0);
    EXPECT_EQ(insertRow(script, 3, InsertKind::RepeatEnd, value, 10).selectRow, 4);
    EXPECT_EQ(script, (QStringList{"10", "7 FD0A", "1 A CODE:8204", "2 A CODE:0204", "0 30", "8 FC"}));

    const QStringList before = script;
    // With 253 bytes used a three-byte move makes 256 and is refused with Str103; a one-byte
    // repeat end fits at 254, making 255, but not at 255.
    EXPECT_EQ(insertRow(script, 0, InsertKind::MoveFront, value, 253).result.messageKey, "Str103");
    EXPECT_TRUE(insertRow(script, 0, InsertKind::RepeatEnd, value, 254).result.done());
    EXPECT_EQ(insertRow(script, 0, InsertKind::RepeatEnd, value, 255).result.messageKey, "Str103");
    // Only the accepted repeat end changed the script.
    EXPECT_EQ(script.size(), before.size() + 1);
}

class LibraryEdits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(succeeded(openMacroLibrary(library, dir.path("data"), languageTable(2)))); }
    QByteArray file() const { return dir.read("data/VKM4207x-Macro.bin"); }
    TempDir dir;
    MacroLibrary library;
};

// Names are compared case-sensitively, so jump is accepted next to Jump. Deleting slot 0 moves the
// later names up one slot and frees slot 3.
TEST_F(LibraryEdits, NamesAreUniqueAndDeletingMovesLaterSlotsUp)
{
    for (const char* name : {"Jump", "Run", "Fire"})
        ASSERT_TRUE(createLibraryMacro(library, name).done());
    EXPECT_EQ(createLibraryMacro(library, "Jump").messageKey, "Str106");
    EXPECT_EQ(renameLibraryMacro(library, 1, "Run").messageKey, "Str106");
    EXPECT_TRUE(createLibraryMacro(library, "jump").done());
    EXPECT_TRUE(deleteLibraryMacro(library, 0).done());
    EXPECT_EQ(libraryNames(library), (QStringList{"Run", "Fire", "jump"}));
    EXPECT_FALSE(library.entries[3].inUse());
    EXPECT_EQ(file(), libraryBytes(library));
}

TEST_F(LibraryEdits, CompiledScriptsReadBackAsTheyWere)
{
    std::size_t slot = 0;
    ASSERT_TRUE(createLibraryMacro(library, "Keys", &slot).done());
    const QStringList script{"10", "1 A CODE:8204", "0 120", "2 A CODE:0204"};
    ASSERT_TRUE(compileScriptIntoSlot(library, slot, script).done());
    // The stream is 8 bytes: press 82 04, delay FE 00 78 (0x78 = 120), release 02 04 and the end
    // code.
    EXPECT_EQ(slotStreamLength(library.entries[slot]), 8);
    EXPECT_EQ(slotScript(library.entries[slot]), script);
    EXPECT_EQ(file(), libraryBytes(library));
}

// Four inputs that must be refused. They are a file one byte short of 27200, a 300-byte file, a
// library with the unknown code 0x55 at offset 16 (the first stream byte of slot 0, after its
// 16-byte name), and a library with a name in slot 2 while slot 1 is empty.
TEST_F(LibraryEdits, DamagedAndForeignFilesAreRefusedAndNothingIsOverwritten)
{
    ASSERT_TRUE(createLibraryMacro(library, "Mine").done());
    const QByteArray saved = file();
    QByteArray unknownCode = libraryBytes(library);
    unknownCode[16] = char(0x55);
    QByteArray gap = libraryBytes(library);
    const NameField late = encodeName("Late");
    gap.replace(2 * 272, 16, QByteArray(reinterpret_cast<const char*>(late.data()), 16)); // slot 2 after an empty 1
    const QByteArray cases[] = {QByteArray(27199, 0), QByteArray(300, 'x'), unknownCode, gap};
    // Both import paths must refuse each input, leaving the file on disk and the names in memory
    // unchanged.
    for (const QByteArray& bytes : cases) {
        const QString path = dir.write("other.bin", bytes);
        EXPECT_FALSE(failureText(importAllMacros(library, path, languageTable(2))).isEmpty());
        EXPECT_EQ(importOneMacro(library, path, languageTable(2)).outcome, ImportOneResult::Outcome::NoMacro);
        EXPECT_EQ(file(), saved);
        EXPECT_EQ(libraryNames(library), QStringList{"Mine"});
    }
}

// A library file one byte short is kept as it is: opening it fails with a message saying so and
// edits are refused. Only importing a whole good library brings it back, and the next save then
// writes all 27200 bytes.
TEST_F(LibraryEdits, ADamagedLibraryFileIsKeptAndNeverOverwritten)
{
    QByteArray damaged = file();
    damaged.chop(1);
    dir.write("data/VKM4207x-Macro.bin", damaged);
    MacroLibrary again;
    const QString error = failureText(openMacroLibrary(again, dir.path("data"), languageTable(2)));
    EXPECT_TRUE(error.contains("kept")) << error.toStdString();
    EXPECT_FALSE(createLibraryMacro(again, "New").done());
    EXPECT_TRUE(libraryNames(again).isEmpty());
    EXPECT_EQ(file(), damaged);

    const QString good = dir.write("good.bin", libraryBytes(library));
    EXPECT_TRUE(succeeded(importAllMacros(again, good, languageTable(2))));
    EXPECT_TRUE(createLibraryMacro(again, "New").done());
    EXPECT_EQ(file().size(), 27200);
}

// An exported macro is one 272-byte record: an all-zero name is refused, a real name passes, and
// both a control character in the name and a 271-byte file fail.
TEST(MacroFileChecks, ExportedMacroShape)
{
    QByteArray one(272, 0);
    EXPECT_EQ(macroFileProblem(one, languageTable(2)), "The file holds no macro name.");
    const NameField name = encodeName("Fire");
    one.replace(0, 16, QByteArray(reinterpret_cast<const char*>(name.data()), 16));
    EXPECT_TRUE(macroFileProblem(one, languageTable(2)).isEmpty());
    one[1] = 0x07; // a control character
    EXPECT_FALSE(macroFileProblem(one, languageTable(2)).isEmpty());
    EXPECT_FALSE(macroFileProblem(one.left(271), languageTable(2)).isEmpty());
}

} // namespace
} // namespace vkm::test

/*
 * Tests the macro library file and its imports and exports. Areas covered are the built-in default
 * resource, creating the data folder and file at first start, saving and loading back, refusing
 * and keeping damaged files, failed writes, exporting one macro or all of them, and importing one
 * macro or a whole library. Whole library files are 27200 bytes and exported macros 272, and tests
 * compare the file on disk with libraryBytes to show what was saved.
 */
#include "base/resources.h"
#include "macros/macro_library.h"
#include "support/result_check.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace vkm::test {
namespace {

// The stream holds three fill events and then the end code at index 3, followed by more fill
// bytes.
MacroSlot slotNamed(const QString& name, std::uint8_t fill = 0xA1)
{
    MacroSlot slot;
    slot.name = encodeName(name);
    slot.stream.fill(fill);
    slot.stream[3] = 0x00;
    return slot;
}

// Each test opens the library in a fresh temporary data folder, so it starts from the default
// file.
class MacroLibraryFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(succeeded(openMacroLibrary(library, dir.path("data"), languageTable(2)))); }
    TempDir dir;
    MacroLibrary library;
};

TEST(MacroLibraryDefaults, ResourceIsAnEmptyLibraryWithOneMarkerByte)
{
    const QByteArray defaults = loadResource("PCMacroData");
    ASSERT_EQ(defaults.size(), 27200);
    EXPECT_EQ(static_cast<std::uint8_t>(defaults[26897]), 0xFF);
    // Every byte of the default resource is zero except the single 0xFF checked above.
    EXPECT_EQ(defaults.count('\0'), 27199);
}

TEST_F(MacroLibraryFile, FirstStartCreatesTheFolderAndTheDefaultFile)
{
    EXPECT_EQ(library.filePath, QDir(dir.path("data")).filePath("VKM4207x-Macro.bin"));
    EXPECT_EQ(dir.read("data/VKM4207x-Macro.bin"), loadResource("PCMacroData"));
    EXPECT_TRUE(libraryNames(library).isEmpty());
    // With no slot in use the first free slot is 0.
    EXPECT_EQ(nextFreeSlot(library), 0u);
}

TEST_F(MacroLibraryFile, SavedLibraryLoadsBackAndShortFilesAreRefusedAndKept)
{
    library.entries[0] = slotNamed("One");
    // Slot 1 is filled by name only; RefreshPCMacro then saves both slots to the file.
    MacroNameStrToUnicode(library, 1, "Two");
    ASSERT_TRUE(succeeded(RefreshPCMacro(library)));
    MacroLibrary again;
    // Kept must be gone after a good open, showing that loading replaces the slots already in
    // memory.
    again.entries[5] = slotNamed("Kept");
    ASSERT_TRUE(succeeded(openMacroLibrary(again, dir.path("data"), languageTable(2))));
    EXPECT_EQ(libraryNames(again), (QStringList{"One", "Two"}));
    EXPECT_EQ(libraryBytes(again), libraryBytes(library));

    QFile::resize(library.filePath, 272 + 20); // slot 0 whole, slot 1's name and 4 stream bytes
    const QByteArray truncated = dir.read("data/VKM4207x-Macro.bin");
    MacroLibrary partial;
    partial.entries[5] = slotNamed("Kept");
    // A short file fails to open and is marked damaged, and memory stays as it was, so Kept is
    // still there. A later save is refused and the truncated file stays on disk.
    EXPECT_FALSE(openMacroLibrary(partial, dir.path("data"), languageTable(2)));
    EXPECT_TRUE(partial.damaged);
    EXPECT_EQ(libraryNames(partial), QStringList{"Kept"});
    EXPECT_TRUE(failureText(RefreshPCMacro(partial)).contains("is damaged and is not overwritten"));
    EXPECT_EQ(dir.read("data/VKM4207x-Macro.bin"), truncated);
}

TEST_F(MacroLibraryFile, FailedWriteIsReportedAndMemoryKept)
{
    library.entries[0] = slotNamed("One");
    // The folder does not exist, so the save fails with Cannot write while the names in memory
    // stay.
    library.filePath = dir.path("no/such/folder/VKM4207x-Macro.bin");
    const QString error = failureText(RefreshPCMacro(library));
    EXPECT_TRUE(error.startsWith("Cannot write")) << error.toStdString();
    EXPECT_EQ(libraryNames(library), QStringList{"One"});
}

TEST_F(MacroLibraryFile, ExportOneAppendsBinAndWritesTheRecord)
{
    library.entries[0] = slotNamed("Fire");
    ASSERT_TRUE(succeeded(exportOneMacro(library, 0, dir.path("fire.bin"))));
    // .bin is appended even though the name already ends in .bin.
    const QByteArray written = dir.read("fire.bin.bin");
    ASSERT_EQ(written.size(), 272);
    // The name field is the letters high byte first, padded with zeros to 16 bytes.
    EXPECT_EQ(written.left(16), QByteArray("\0F\0i\0r\0e\0\0\0\0\0\0\0\0", 16));
    ASSERT_TRUE(succeeded(exportAllMacros(library, dir.path("all"))));
    EXPECT_EQ(dir.read("all.bin"), libraryBytes(library));
}

TEST_F(MacroLibraryFile, ImportOneRefusesDuplicatesNamelessFilesAndAFullLibrary)
{
    library.entries[0] = slotNamed("A");
    const QString single = dir.write("b.bin", slotBytes(slotNamed("B")));
    const auto first = importOneMacro(library, single, languageTable(2));
    EXPECT_EQ(first.outcome, ImportOneResult::Outcome::Imported);
    // The record goes into the first slot after A, slot 1, and the library is saved at once.
    EXPECT_EQ(first.slot, 1u);
    EXPECT_EQ(libraryBytes(library), dir.read("data/VKM4207x-Macro.bin")); // saved

    // Importing the same name again is refused with Str106 and no slot is filled.
    const auto second = importOneMacro(library, single, languageTable(2));
    EXPECT_EQ(second.outcome, ImportOneResult::Outcome::AlreadyExists);
    EXPECT_EQ(second.message.key(), "Str106");
    EXPECT_EQ(libraryNames(library), (QStringList{"A", "B"}));
    EXPECT_FALSE(library.entries[2].inUse());

    // An empty file gives NoMacro while a missing file gives Failed, so the two are told apart.
    EXPECT_EQ(importOneMacro(library, dir.write("empty.bin", {}), languageTable(2)).outcome,
              ImportOneResult::Outcome::NoMacro);
    EXPECT_EQ(importOneMacro(library, dir.path("missing.bin"), languageTable(2)).outcome,
              ImportOneResult::Outcome::Failed);

    // With slots 0 to 98 in use the import is refused as LibraryFull, and slot 99 stays free.
    for (std::size_t i = 0; i < 99; ++i)
        library.entries[i] = slotNamed(QStringLiteral("S%1").arg(i));
    EXPECT_EQ(importOneMacro(library, dir.write("c.bin", slotBytes(slotNamed("C"))), languageTable(2)).outcome,
              ImportOneResult::Outcome::LibraryFull);
    EXPECT_FALSE(library.entries[99].inUse());
}

TEST_F(MacroLibraryFile, ImportOneGoesAfterTheLastSlotInUse)
{
    library.entries[0] = slotNamed("A");
    library.entries[2] = slotNamed("C"); // a gap left by a foreign file
    // The import goes after the last slot in use, not into the gap at slot 1, so D lands in slot
    // 3.
    const auto result = importOneMacro(library, dir.write("d.bin", slotBytes(slotNamed("D"))), languageTable(2));
    EXPECT_EQ(result.slot, 3u);
    EXPECT_EQ(libraryNames(library), (QStringList{"A", "C", "D"}));
}

TEST_F(MacroLibraryFile, ImportAllOfASingleRecordIsRefused)
{
    library.entries[0] = slotNamed("A");
    library.entries[1] = slotNamed("B");
    ASSERT_TRUE(succeeded(RefreshPCMacro(library)));
    // A single 272-byte record given to importAllMacros is refused as not a library, and neither
    // memory nor the saved file changes.
    const QString error =
        failureText(importAllMacros(library, dir.write("one.bin", slotBytes(slotNamed("Z"))), languageTable(2)));
    EXPECT_TRUE(error.contains("not a macro library")) << error.toStdString();
    EXPECT_EQ(libraryNames(library), (QStringList{"A", "B"}));
    EXPECT_EQ(dir.read("data/VKM4207x-Macro.bin"), libraryBytes(library));
    // A missing file is refused too, and the names stay as they were.
    EXPECT_FALSE(importAllMacros(library, dir.path("missing.bin"), languageTable(2)));
    EXPECT_EQ(libraryNames(library), (QStringList{"A", "B"}));
}

// A file that is no library or no exported macro is refused in the words of the set in force: the English
// set keeps the command line's words, the Chinese set has its own.
TEST_F(MacroLibraryFile, FileProblemsAreToldInTheSetsWords)
{
    const QString one = dir.write("one.bin", slotBytes(slotNamed("Z")));
    const QString empty = dir.write("empty.bin", {});
    const QString shown = QDir::toNativeSeparators(one);
    struct Case {
        int set;
        QString all;    // importing one.bin as a whole library
        QString single; // importing empty.bin as one macro
    };
    const LanguageTable& chinese = languageTable(1);
    // The Chinese text nests three strings: Str1032 fills in the two sizes, Str1036 or Str1039
    // wraps that, and Str1043 puts the path in front.
    const Case cases[] = {
        {2, shown + ": It is not a macro library: it holds 272 bytes, not 27200.",
         QDir::toNativeSeparators(empty) + ": It is not an exported macro: it holds 0 bytes, not 272."},
        {1,
         chinese.text("Str1043").arg(shown, chinese.text("Str1036").arg(chinese.text("Str1032").arg(272).arg(27200))),
         chinese.text("Str1043").arg(QDir::toNativeSeparators(empty),
                                     chinese.text("Str1039").arg(chinese.text("Str1032").arg(0).arg(272)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const Result<> all = importAllMacros(library, one, languageTable(c.set));
        EXPECT_FALSE(all);
        EXPECT_EQ(all.message().in(languageTable(c.set)), c.all);
        EXPECT_EQ(importOneMacro(library, empty, languageTable(c.set)).message.in(languageTable(c.set)), c.single);
    }
    // The two sets must produce different texts for the same file.
    EXPECT_NE(cases[0].all, cases[1].all);
}

TEST(MacroLibraryLocation, DriveLetterPathFallsBackToTheDataFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    // In test mode, a bare drive root is not used as the folder: it gives the same path as no
    // folder at all, which ends in the library file name.
    EXPECT_EQ(libraryFilePath("C:\\"), libraryFilePath({}));
    EXPECT_TRUE(libraryFilePath({}).endsWith("/VKM4207x-Macro.bin"));
}

} // namespace
} // namespace vkm::test

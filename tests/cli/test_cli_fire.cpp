/*
 * Checks the fire command in three parts: the listing of ten fire macro records and seven gun
 * presets, binding a preset to a Game Mode button, and exporting and importing the fire macro
 * area. That area starts at image offset 1536 and spans 480 bytes, which is also the export file's
 * size. The file opens with ten 16-byte entries, and 32-byte records follow from byte 160, so
 * record 3's entry sits at 32 and its data at 160 + 64.
 */
#include "cli_fixture.h"

namespace vkm::test {
namespace {

class CliFire : public CliTest {};

TEST_F(CliFire, PrintsTheRecordsAndThePresets)
{
    seedMouse(defaults); // the shipped buttons' fire macro codes carry the combo mask 08
    const Run result = run({"fire"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    // One heading line, ten record lines, the preset heading and seven presets make 19 lines.
    ASSERT_EQ(lines.size(), 1 + 10 + 1 + 7) << result.out.toStdString();
    EXPECT_EQ(lines[1], "1  Macro1  length 18  count 0  X 0  Y 5  fire time 50");
    EXPECT_EQ(lines[11], "Gun presets:");
    EXPECT_EQ(lines[12].left(49), "1  AKM Fire  records 1  code 0B000108  with the l");
    EXPECT_EQ(lines[17], "6  5.56mm Fire  records 6..7  code 0B050208  with the left button 0B150208");
    EXPECT_EQ(lines[18], "7  7.62mm Fire  records 8..10  code 0B070308  with the left button 0B170308");
    // The names follow the language set.
    EXPECT_TRUE(run({"fire"}, true, 1).out.contains(QStringLiteral("1  AKM枪键  records 1")));
}

TEST_F(CliFire, BindsAPresetToAGameModeButton)
{
    seedMouse(defaults);
    const Run result = run({"fire", "preset", "3", "2", "7", "--left"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // Preset 3 with --left on button 7 of profile 2 yields 0B120108. The profile's checksum must
    // still be valid and the fire macro area from 1536 untouched.
    EXPECT_EQ(result.out, "Button 7 of profile 2: 0B120108\n");
    const QByteArray stored = mouseState();
    EXPECT_EQ(keyBytes(stored, 2, 7), QByteArray::fromHex("0B120108"));
    EXPECT_TRUE(profileChecksumValid(stored, 2));
    EXPECT_EQ(stored.mid(1536, 512), bytesOf(defaults).mid(1536, 512));
}

// The remembered fourth byte comes from the last button named as a fire macro, not from any class 0B code.
TEST_F(CliFire, ANewPresetCodeTakesTheFourthByteOfTheLastNamedFireMacro)
{
    seedMouse(defaults);
    ASSERT_EQ(run({"button", "2", "8", "0B100108"}).status, 0); // "AKM Fire"
    // The named code stored at profile 2 key 8 ends in 08. The raw class 0B code ends in 55 but
    // names nothing, so the new preset code still ends in 08.
    ASSERT_EQ(run({"button", "--raw", "3", "11", "0B060155"}).status, 0);
    const Run result = run({"fire", "preset", "1", "2", "4"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, "Button 4 of profile 2: 0B000108\n");
    EXPECT_EQ(keyBytes(mouseState(), 2, 4), QByteArray::fromHex("0B000108"));
}

TEST_F(CliFire, RejectsBadArgumentsWithoutTouchingTheMouse)
{
    seedMouse(defaults);
    // Presets 0 and 8 and key 13 are out of range, and a missing key, --right and profile 1 are
    // also refused with exit 2. A preset for profile 3 is refused with a message naming Game Mode.
    for (const QStringList& args :
         {QStringList{"fire", "x"}, QStringList{"fire", "preset", "8", "2", "1"},
          QStringList{"fire", "preset", "0", "2", "1"}, QStringList{"fire", "preset", "1", "2", "13"},
          QStringList{"fire", "preset", "1", "2"}, QStringList{"fire", "preset", "1", "2", "1", "--right"},
          QStringList{"fire", "preset", "1", "1", "1"}}) {
        EXPECT_EQ(run(args).status, 2) << args.join(' ').toStdString();
    }
    EXPECT_TRUE(run({"fire", "preset", "1", "3", "1"}).err.contains("Game Mode"));
    EXPECT_EQ(mouseState(), bytesOf(defaults));
}

class CliGunMacros : public CliTest {};

TEST_F(CliGunMacros, ExportWritesTheTenRecordsAndImportWritesTheListedOnesBack)
{
    seedMouse(defaults);
    ASSERT_EQ(run({"fire", "export", dir.path("all.bin")}).status, 0);
    const QByteArray all = dir.read("all.bin");
    // Exporting everything writes the 480 bytes from 1536 as stored.
    EXPECT_EQ(all, bytesOf(defaults).mid(1536, 480));

    // Record 3 alone, with a changed event, goes back into slot 3 and nothing else changes.
    ASSERT_EQ(run({"fire", "export", "3", dir.path("three.bin")}).status, 0);
    QByteArray three = dir.read("three.bin");
    // A one-record export keeps the full 480-byte layout: record 3's entry at 32 matches, while
    // entry 1 is zeroed.
    ASSERT_EQ(three.size(), 480);
    EXPECT_EQ(three.mid(32, 16), all.mid(32, 16));
    EXPECT_EQ(three.left(16), QByteArray(16, '\0'));
    three[160 + 64 + 8] = 0x09; // Y of record 3
    dir.write("three.bin", three);
    const Run imported = run({"fire", "import", dir.path("three.bin")});
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "Imported 1 fire macros.\n");
    QByteArray expected = bytesOf(defaults);
    // Importing changes only record 3's Y byte, at 1536 + 160 + 64 + 8.
    expected[1536 + 160 + 64 + 8] = 0x09;
    EXPECT_EQ(mouseState(), expected);
}

TEST_F(CliGunMacros, RefusesFilesThatAreShortListNothingOrRunPastARecord)
{
    seedMouse(defaults);
    QByteArray endless = bytesOf(defaults).mid(1536, 480);
    endless.replace(160 + 32, 32, QByteArray(32, char(0xFC))); // record 2 without an end
    const struct {
        QByteArray file;
        const char* says;
    } cases[] = {
        {QByteArray(100, '\0'), "holds 100 bytes"},
        {QByteArray(480, '\0'), "lists no fire macro"},
        {endless, "Record 2 of the file has no end"},
    };
    for (const auto& c : cases) {
        dir.write("bad.bin", c.file);
        const Run result = run({"fire", "import", dir.path("bad.bin")});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.contains(QLatin1String(c.says))) << result.err.toStdString();
        EXPECT_EQ(mouseState(), bytesOf(defaults));
    }
    // A missing file fails with exit 1, while record 11 and an import with no file are usage
    // errors with exit 2.
    EXPECT_EQ(run({"fire", "import", dir.path("missing.bin")}).status, 1);
    EXPECT_EQ(run({"fire", "export", "11", dir.path("x.bin")}).status, 2);
    EXPECT_EQ(run({"fire", "import"}).status, 2);
}

} // namespace
} // namespace vkm::test

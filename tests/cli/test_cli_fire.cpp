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
    ASSERT_EQ(lines.size(), 1 + 10 + 1 + 7) << result.out.toStdString();
    EXPECT_EQ(lines[1], "1  Macro1  length 18  count 0  X 0  Y 5  fire time 50");
    EXPECT_EQ(lines[11], "Gun presets:");
    EXPECT_EQ(lines[12].left(39), "1  records 1  code 0B000108  with the l");
    EXPECT_EQ(lines[17], "6  records 6..7  code 0B050208  with the left button 0B150208");
    EXPECT_EQ(lines[18], "7  records 8..10  code 0B070308  with the left button 0B170308");
}

TEST_F(CliFire, BindsAPresetToAGameModeButton)
{
    seedMouse(defaults);
    const Run result = run({"fire", "preset", "3", "2", "7", "--left"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, "Button 7 of profile 2: 0B120108\n");
    const QByteArray stored = mouseState();
    EXPECT_EQ(keyBytes(stored, 2, 7), QByteArray::fromHex("0B120108"));
    EXPECT_TRUE(profileChecksumValid(stored, 2));
    EXPECT_EQ(stored.mid(1536, 512), bytesOf(defaults).mid(1536, 512));
}

TEST_F(CliFire, RejectsBadArgumentsWithoutTouchingTheMouse)
{
    seedMouse(defaults);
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

} // namespace
} // namespace vkm::test

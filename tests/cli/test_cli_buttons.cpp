/*
 * Checks the buttons listing against the emulated mouse: a header per profile, each key's code
 * with its name in the chosen language set, then the combination keys. The seeded image adds an
 * onboard macro and binds a key to it, so a code is named from the macro stored on the mouse as
 * well as from the language table.
 */
#include "cli_fixture.h"

namespace vkm::test {
namespace {

class CliButtons : public CliTest {};

TEST_F(CliButtons, PrintsEveryCodeWithItsNameInTheChosenSet)
{
    DeviceImage image = defaults;
    // An onboard macro "Go" and Profile2 button 2 bound to it.
    const std::uint8_t record[] = {0x00, 'G', 0x00, 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x21, 0x00};
    // Writes the macro record, whose name "Go" appears as zero-padded characters, at offset 496 of
    // the image.
    std::copy(std::begin(record), std::end(record), image.begin() + 496);
    const std::uint8_t macroCode[] = {0x10, 0x02, 0x00, 0x00};
    // 192 + 49 × (2 - 1) + 4 × (2 - 1) = 245, the code bytes of profile 2, key 2.
    std::copy(std::begin(macroCode), std::end(macroCode), image.begin() + 241 + 4);
    seedMouse(image);

    const Run english = run({"buttons"});
    ASSERT_EQ(english.status, 0) << english.err.toStdString();
    const QStringList lines = english.out.split('\n', Qt::SkipEmptyParts);
    // Three profile headers, 3 × 12 key lines, the "Combination keys:" header and nine combination
    // lines: 49 in all. Profile 2 starts at 13, profile 3 at 26 and the combination header at 39.
    ASSERT_EQ(lines.size(), 3 + 36 + 1 + 9) << english.out.toStdString();
    EXPECT_EQ(lines[0], "Profile 1: Office Mode");
    EXPECT_EQ(lines[1], "   1  01010000  Left Key");
    EXPECT_EQ(lines[3], "   3  0691003C  Fire Key1");
    EXPECT_EQ(lines[13], "Profile 2: Game Mode");
    EXPECT_EQ(lines[15], "   2  10020000  Go");
    EXPECT_EQ(lines[26], "Profile 3: Third Mode");
    EXPECT_EQ(lines[39], "Combination keys:");
    EXPECT_EQ(lines[43], "   4  07D1F020  Game Mode");

    const Run chinese = run({"buttons", "--set", "1"});
    ASSERT_EQ(chinese.status, 0) << chinese.err.toStdString();
    const QStringList chineseLines = chinese.out.split('\n', Qt::SkipEmptyParts);
    // Language set 1 changes the names but not the layout.
    ASSERT_EQ(chineseLines.size(), lines.size());
    EXPECT_EQ(chineseLines[0], QString::fromUtf8("Profile 1: 办公模式"));
    EXPECT_EQ(chineseLines[1], QString::fromUtf8("   1  01010000  左键"));

    const Run third = run({"buttons"}, true, 3);
    ASSERT_EQ(third.status, 0) << third.err.toStdString();
    // The fixture's languageSet argument picks set 3 when the words give no --set.
    EXPECT_TRUE(third.out.contains("0B100108  FireMacro_1")) << third.out.toStdString();
}

TEST_F(CliButtons, RejectsBadArguments)
{
    seedMouse(defaults);
    // --set without a value, a set outside 1..3, a value that is not a number, and an argument
    // buttons does not take.
    for (const QStringList& args : {QStringList{"buttons", "--set"}, QStringList{"buttons", "--set", "4"},
                                    QStringList{"buttons", "--set", "x"}, QStringList{"buttons", "extra"}})
        EXPECT_EQ(run(args).status, 2) << args.join(' ').toStdString();
}

} // namespace
} // namespace vkm::test

/*
 * Tests the "macros" listing. A 22-byte onboard macro record is placed at offset 496 of the
 * default image, and the printed text must show it along with the ten fire records the defaults
 * already hold.
 */
#include "cli_fixture.h"

namespace vkm::test {
namespace {

class CliMacros : public CliTest {};

TEST_F(CliMacros, PrintsOnboardMacrosAndFireRecords)
{
    DeviceImage image = defaults;
    // The record is a 16-byte name field holding 'G' and 'o', each after a zero byte, then six
    // event bytes. The 22 bytes make up the "length 22" and "22 of 512 bytes" that are printed.
    const std::uint8_t record[] = {0x00, 'G', 0x00, 'o', 0, 0,    0,    0,    0,    0,    0,
                                   0,    0,   0,    0,   0, 0xA1, 0xFE, 0x01, 0x2C, 0x21, 0x00};
    std::copy(std::begin(record), std::end(record), image.begin() + 496);
    seedMouse(image);

    const Run result = run({"macros"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    // The expected lines are two header lines, three event lines, one "Fire macros:" header and
    // ten fire records, sixteen in all.
    ASSERT_EQ(lines.size(), 2 + 3 + 1 + 10) << result.out.toStdString();
    EXPECT_EQ(lines[0], "Onboard macros: 1 (22 of 512 bytes)");
    EXPECT_EQ(lines[1], "1  Go  address 0x0200  length 22");
    EXPECT_EQ(lines.mid(2, 3), (QStringList{"    1 LeftKey CODE:00A1", "    0 300", "    2 LeftKey CODE:0021"}));
    EXPECT_EQ(lines[5], "Fire macros:");
    EXPECT_EQ(lines[6], "1  Macro1  length 18  count 0  X 0  Y 5  fire time 50");
    EXPECT_EQ(lines[15], "10  Macro10  length 18  count 0  X 0  Y 32  fire time 30");
    // "macros" takes no arguments; an extra one exits with status 2.
    EXPECT_EQ(run({"macros", "extra"}).status, 2);
}

} // namespace
} // namespace vkm::test

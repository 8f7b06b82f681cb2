/*
 * Checks image defaults, which writes the built-in image to a file, and image check, which
 * validates a file's five sections and reports any it would repair. Neither command needs a mouse,
 * so every run passes false.
 */
#include "cli_fixture.h"

namespace vkm::test {
namespace {

class CliImage : public CliTest {};

TEST_F(CliImage, DefaultsAreWrittenAndCheckAsValid)
{
    const Run save = run({"image", "defaults", dir.path("defaults.bin")}, false);
    ASSERT_EQ(save.status, 0) << save.err.toStdString();
    EXPECT_EQ(dir.read("defaults.bin"), bytesOf(defaults));

    const Run check = run({"image", "check", dir.path("defaults.bin")}, false);
    EXPECT_EQ(check.status, 0);
    // Each of the five sections prints valid, so the word appears five times.
    EXPECT_EQ(check.out.count("valid"), 5) << check.out.toStdString();
}

TEST_F(CliImage, CheckNamesTheRepairedSectionAndWhatChanged)
{
    DeviceImage image = defaults;
    image[241] ^= 0x01; // Profile2, first code byte: 10 -> 11
    const Run check = run({"image", "check", dir.write("p2.bin", bytesOf(image))}, false);
    EXPECT_EQ(check.status, 1);
    const QStringList lines = check.out.split('\n', Qt::SkipEmptyParts);
    // One line per section. Flipping byte 241 makes the fourth line, Profile2, list changed bytes
    // from 241 through its checksum byte 289.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[2].endsWith("valid"));
    EXPECT_TRUE(lines[3].startsWith("Profile2")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains("changed bytes 241")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith("289)")) << "the checksum byte is rewritten";
}

TEST_F(CliImage, CheckRefusesWhatIsNotAnImage)
{
    // Ten bytes cannot be an image, so the command exits 1 with its reason on stderr.
    const Run check = run({"image", "check", dir.write("small.bin", QByteArray(10, 0))}, false);
    EXPECT_EQ(check.status, 1);
    EXPECT_FALSE(check.err.isEmpty());
}

} // namespace
} // namespace vkm::test

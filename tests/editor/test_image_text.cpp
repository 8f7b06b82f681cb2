/*
 * Checks the conversion between a device image and its TOML text. writeImageText writes an image
 * as text; readImageText reads text over a base image and returns the new image plus problems by
 * line. Images built from the shipped defaults, constant fills, a pseudo-random sequence, packed
 * macros and unnamed stored values must each survive image to text to image byte for byte. Further
 * tests pin the messages and line numbers for bad values, invalid TOML, unknown keys and oversized
 * macros. They also show that keys left out keep the base with checksums recomputed, and that the
 * other spellings TOML allows are accepted.
 */
#include "editor/image_text.h"
#include "image/default_image.h"
#include "macros/macro_name.h"
#include "macros/onboard_macro_table.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

DeviceImage defaultImage(int number)
{
    return loadDefaultImage(number).value();
}

DeviceImage filled(std::uint8_t value)
{
    DeviceImage image;
    image.fill(value);
    return image;
}

// Bytes from a fixed linear congruential sequence: every field with values that have no name.
DeviceImage scrambled(std::uint32_t seed)
{
    DeviceImage image;
    for (std::uint8_t& byte : image) {
        // These are the common 32-bit linear congruential constants, wrapping mod 2^32 in unsigned
        // arithmetic. The top byte is kept because the low bits of such a sequence repeat with
        // short periods.
        seed = seed * 1664525u + 1013904223u;
        byte = std::uint8_t(seed >> 24);
    }
    return image;
}

DeviceImage withMacros()
{
    // Default image 1 with two macros packed by buildMacroArea, so the text has to name macros and
    // their events.
    DeviceImage image = defaultImage(1);
    OnboardMacros macros;
    const std::uint8_t typing[] = {0x82, 0x04, 0xFE, 0x00, 0x32, 0x02, 0x04, 0xA1, 0x21, 0x04, 0xFE, 0x0A, 0x00};
    const std::uint8_t repeat[] = {0xFD, 0x05, 0x81, 0x02, 0x01, 0x02, 0xFC, 0x00};
    fillMacroEntry(macros.entries[0], encodeName(QStringLiteral("Type a")), typing);
    fillMacroEntry(macros.entries[1], encodeName(QStringLiteral("Shift×5")), repeat);
    MacroArea area{};
    buildMacroArea(macros, area);
    std::copy(area.begin(), area.end(), image.begin() + image::MacroArea.offset);
    return image;
}

// Fields whose stored values have no name: smart-control lighting with 5 LEDs and mode 9, a DPI entry 0x0C, a
// current level out of use, a fire key repeat of 40, and a Profile2 checksum that does not match.
DeviceImage withOddFields()
{
    DeviceImage image = defaultImage(1);
    image[165] = 0xC9;
    image[45] = 0xC6;
    image[166] = 0x07;
    image[486] = 39;
    // XOR with a nonzero value always changes the byte, so the stored checksum can no longer
    // match.
    image[image::Profile2.end() - 1] ^= 0x55;
    return image;
}

QString problemsText(const ImageTextRead& read)
{
    // Joins every problem as line and message, one per line, for the failure output of the tests
    // below.
    QString all;
    for (const toml::Problem& p : read.problems)
        all += QStringLiteral("%1: %2\n").arg(p.line).arg(p.message);
    return all;
}

TEST(ImageText, ImageToTextToImageIsByteIdenticalAndTextToImageToTextIsTheSameText)
{
    const struct {
        const char* name;
        DeviceImage image;
    } cases[] = {
        {"default 1", defaultImage(1)},  {"default 2", defaultImage(2)}, {"default 3", defaultImage(3)},
        {"all FF", filled(0xFF)},        {"all 00", filled(0x00)},       {"scrambled 1", scrambled(1)},
        {"scrambled 2", scrambled(2)},   {"scrambled 3", scrambled(77)}, {"macros", withMacros()},
        {"odd fields", withOddFields()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = writeImageText(c.image);
        // Over a base that differs everywhere: the text alone decides every byte.
        const ImageTextRead read = readImageText(text, filled(0xA5));
        EXPECT_TRUE(read.ok()) << problemsText(read).toStdString();
        // Byte identity must hold for the scrambled and odd images too, whose unnamed values can
        // only be written as stored numbers or raw bytes.
        EXPECT_EQ(read.image, c.image);
        // Writing the read image again must give identical text, so a second export changes
        // nothing.
        EXPECT_EQ(writeImageText(read.image), text);
    }
}

// The golden file shown in the README is the export of the shipped default image, as it stands today.
TEST(ImageText, TheShippedImageExportsAsTheGoldenFile)
{
    QFile golden(QStringLiteral(VKM_TEST_DATA_DIR "/default-settings.toml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The whole text is compared, so any change in key order, spacing or comments of the export
    // fails here.
    EXPECT_EQ(writeImageText(defaultImage(1)), QString::fromUtf8(golden.readAll()));
}

TEST(ImageText, NamesWhatItCanAndKeepsTheRestAsStoredValues)
{
    const QString text = writeImageText(withMacros());
    // Known values appear by name; a button code is written in hexadecimal with its name as a
    // trailing comment.
    for (const char* line : {"report_rate = 1000", "values = [800, 1600, 2400, 3200, 4800, 6400, 4800, 200]",
                             "button1 = \"01010000\"  # Left Key", "type = \"RGB\"", "name = \"Shift×5\"",
                             "    \"1 A CODE:8204\",", "    \"7 FD05\",", "key1_delay = 60"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    const QString odd = writeImageText(withOddFields());
    // Values with no name fall back to hexadecimal strings such as "0x09", even inside a list of
    // DPI numbers.
    for (const char* line : {"type = \"NT\"", "led_count = 5", "mode = \"0x09\"", "current = 8",
                             "key1_repeat = \"0x27\"", "profile2 = \"0x", "1600, \"0x0C\", 4800"})
        EXPECT_TRUE(odd.contains(QLatin1String(line))) << line;
    EXPECT_FALSE(writeImageText(scrambled(1)).contains(QLatin1String("[macros]")))
        << "a macro area that does not pack again goes to [raw]";
}

TEST(ImageText, AKeyLeftOutKeepsTheBaseAndChecksumsFollow)
{
    const DeviceImage base = defaultImage(1);
    // Only dpi.levels is given; every other byte must come from the base.
    const ImageTextRead read = readImageText(QStringLiteral("format = 1\n[dpi]\nlevels = 3\n"), base);
    ASSERT_TRUE(read.ok()) << problemsText(read).toStdString();
    DeviceImage expected = base;
    // The expected image stores three levels as 2 in byte 43.
    expected[43] = 2;
    unsigned sum = 0;
    // The reader must recompute the Vendor checksum: the low byte of the sum of all bytes before
    // the last, XOR 0x5A.
    for (std::size_t i = 0; i + 1 < image::Vendor.length; ++i)
        sum += expected[i];
    expected[image::Vendor.end() - 1] = std::uint8_t((sum & 0xFF) ^ 0x5A);
    EXPECT_EQ(read.image, expected);
    EXPECT_EQ(read.keyLines.value(QStringLiteral("dpi.levels")), 3);
}

TEST(ImageText, EveryBadLineIsNamed)
{
    // Each case must yield exactly one problem. Only the start of its message is compared, so text
    // after that prefix may vary.
    const struct {
        const char* text; // after "format = 1\n", so the text's first line is line 2
        int line;
        const char* message;
    } cases[] = {
        {"[dpi]\nlevels = 0\n", 3, "levels: 0 is not a number from 1 to 8."},
        {"[dpi]\nvalues = [800]\n", 3, "values: give an array of 8 values."},
        {"[dpi]\nvalues = [800, 1600, 2400, 3200, 4800, 6400, 4800, 300]\n", 3, "values: 300 is not a DPI value"},
        {"[dpi]\ncolours = [\"#FF0000\", \"red\", \"#FF0000\", \"#FF0000\", \"#FF0000\", \"#FF0000\",\n"
         " \"#FF0000\", \"#FF0000\"]\n",
         3, "colours: \"red\" is not a colour \"#RRGGBB\"."},
        {"[device]\nreport_rate = 300\n", 3, "report_rate: 300 is not a report rate: 125, 250, 500 or 1000."},
        {"[device]\nreport_rate = \"0x04\"\n", 3, "report_rate: 0x04 does not fit the field (at most 0x3)."},
        {"[lighting]\ntype = \"Sync\"\nmode = 4\n", 4, "mode: 4 is not a mode that Sync lighting offers."},
        {"[lighting]\ntype = \"RGB\"\nled_count = 3\n", 4, "led_count: only \"NT\" lighting has a number of LEDs."},
        {"[lighting]\ntype = \"Disco\"\n", 3, "type: give \"RGB\", \"Sync\" or \"NT\"."},
        {"[lighting]\nlower_time = 5000\n", 3, "lower_time: 5000 is not a number from 0 to 4094."},
        {"[fire_keys]\nkey2_repeat = 16\n", 3, "key2_repeat: 16 is not a number from 1 to 15."},
        {"[profile1]\nbutton3 = \"0101\"\n", 3, "button3: \"0101\" is not a key function code"},
        {"[profile1]\nbutton13 = \"01010000\"\n", 3, "Unknown key \"button13\" in [profile1]."},
        {"[buttons]\n", 2, "Unknown table [buttons]."},
        {"[macros]\n[macro1]\nname = \"M\"\nevents = [\"0 10\", \"5 nonsense\"]\n", 5,
         "events: \"5 nonsense\" is not an event line"},
        {"[macros]\n[macro1]\nname = \"Far too long\"\nevents = []\n", 4, "name: give 1 to 8 characters"},
        {"[fire3]\nrecord = \"00 11\"\n", 3, "record: give 32 bytes in hexadecimal."},
        {"[raw]\n0x0800 = \"00\"\n", 3, "[raw]: write"},
        {"[raw]\n0x0004 = \"30\"\n", 3, "[raw]: byte 0x0004 sets bits that a named key holds"},
        {"[checksums]\nuser = 12\n", 3, "user: 12 is not a checksum byte"},
        {"[fire_keys]\nkey2_repeat = true\n", 3, "key2_repeat: true is not a number from 1 to 15."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ImageTextRead read =
            readImageText(QStringLiteral("format = 1\n") + QString::fromUtf8(c.text), defaultImage(1));
        ASSERT_EQ(read.problems.size(), 1u) << problemsText(read).toStdString();
        EXPECT_EQ(read.problems[0].line, c.line);
        EXPECT_TRUE(read.problems[0].message.startsWith(QString::fromUtf8(c.message)))
            << read.problems[0].message.toStdString();
    }
}

// Lines that are not TOML are named, and nothing else is read: a key after a broken table header would be
// taken for a key of the table before it.
TEST(ImageText, LinesThatAreNotTomlAreNamed)
{
    // "06" has a leading zero, which TOML forbids. A repeated key or table is named on its second
    // occurrence, and an unclosed string on its own line. Two broken headers are both named.
    const struct {
        const char* text; // after "format = 1\n"
        std::vector<int> lines;
    } cases[] = {
        {"[dpi]\nlevels = 06\n", {3}},
        {"[dpi]\nlevels = 3 4\n", {3}},
        {"[dpi]\nlevels = 3\nlevels = 4\n", {4}},
        {"[dpi]\n[dpi]\n", {3}},
        {"[dpi]\nlevels = \"3\n", {3}},
        {"[dpi\nlevels = 3\n[lighting\nspeed = 2\n", {2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ImageTextRead read =
            readImageText(QStringLiteral("format = 1\n") + QString::fromUtf8(c.text), defaultImage(1));
        std::vector<int> lines;
        for (const toml::Problem& p : read.problems) {
            lines.push_back(p.line);
            // Every problem here carries the generic TOML message, never a setting-specific one.
            EXPECT_TRUE(p.message.startsWith(QLatin1String("This is not valid TOML"))) << p.message.toStdString();
        }
        EXPECT_EQ(lines, c.lines) << problemsText(read).toStdString();
    }
}

// The same settings written in the other forms TOML allows, as other tools and people write them.
TEST(ImageText, ValidTomlInOtherFormsIsRead)
{
    const QString plain =
        QStringLiteral("format = 1\n[dpi]\nlevels = 6\n[lighting]\ntype = \"RGB\"\nlower_time = 256\n");
    // The plain spelling sets the image that every other form must reproduce.
    const ImageTextRead expected = readImageText(plain, defaultImage(1));
    ASSERT_TRUE(expected.ok()) << problemsText(expected).toStdString();
    // 0x6, 2_56 and 0o400 read as 6, 256 and 256. The literal and multi-line strings, the quoted
    // key, the dotted key and the inline table all name the same settings.
    for (const char* text : {
             "format = 1\n[dpi]\nlevels = 0x6\n[lighting]\ntype = 'RGB'\nlower_time = 2_56\n",
             "format = 1\n[dpi]\n\"levels\" = 6\n[lighting]\ntype = \"\"\"RGB\"\"\"\nlower_time = 0o400\n",
             "format = 1\ndpi.levels = 6\nlighting = { type = \"RGB\", lower_time = 256 }\n",
             // as Python's tomli-w writes it: a blank line before each table, strings in double quotes
             "format = 1\n\n[dpi]\nlevels = 6\n\n[lighting]\ntype = \"RGB\"\nlower_time = 256\n",
         }) {
        SCOPED_TRACE(text);
        const ImageTextRead read = readImageText(QString::fromUtf8(text), defaultImage(1));
        EXPECT_TRUE(read.ok()) << problemsText(read).toStdString();
        EXPECT_EQ(read.image, expected.image);
    }
}

TEST(ImageText, AllProblemsOfAFileComeAtOnceInLineOrder)
{
    const ImageTextRead read = readImageText(
        QStringLiteral("format = 9\n[dpi]\nlevels = 12\n[what]\n[device]\nreport_rate = 1\n"), defaultImage(1));
    std::vector<int> lines;
    for (const toml::Problem& p : read.problems)
        lines.push_back(p.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 4, 6}));
    // A format number above the known one is reported as too new.
    EXPECT_TRUE(read.problems[0].message.contains(QLatin1String("newer than this program reads")));
}

TEST(ImageText, AFileWithoutAFormatIsRefused)
{
    const ImageTextRead read = readImageText(QStringLiteral("[dpi]\nlevels = 3\n"), defaultImage(1));
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0].line, 1);
}

TEST(ImageText, MacrosThatDoNotFitTheAreaAreRefused)
{
    QString text = QStringLiteral("format = 1\n[macros]\n");
    QStringList events;
    // Three macros of eighty events each: every event and name passes its own check, but together
    // they exceed the area.
    for (int i = 0; i < 80; ++i)
        events << QStringLiteral("\"0 %1\"").arg(i + 1);
    for (int n = 1; n <= 3; ++n)
        text += QStringLiteral("[macro%1]\nname = \"M%1\"\nevents = [%2]\n").arg(n).arg(events.join(u','));
    const ImageTextRead read = readImageText(text, defaultImage(1));
    ASSERT_EQ(read.problems.size(), 1u) << problemsText(read).toStdString();
    EXPECT_EQ(read.problems[0].line, 2);
    EXPECT_EQ(read.problems[0].message, QStringLiteral("The macros take 771 bytes; the macro area holds 512."));
}

} // namespace
} // namespace vkm::test

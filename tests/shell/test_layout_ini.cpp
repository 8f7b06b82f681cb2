/*
 * Tests the layout file reader. parseLayoutInteger must accept only strict decimal numbers,
 * keyLabelOfLayoutKey must map layout keys to labels, and RgbColor must pack and unpack.
 * parseLayoutText must handle line ends, a byte-order mark and comment lines. LayoutSection must
 * read typed values with fallbacks and report bad keys once into LayoutWarnings. readOrgSettings
 * must clamp counts and switches from an [org] section. Section and key names compare without
 * regard to letter case, and each warning reads "layout [section] key: reason".
 */
#include "shell/layout_ini.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

TEST(ParseLayoutInteger, AcceptsOnlyPlainDecimalNumbers)
{
    // A sign and leading zeros are accepted within the int range. Hex, prefixes, spaces, decimals,
    // doubled signs, values beyond the range and digits from other scripts are rejected.
    const struct {
        QString text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"9000", 9000},
        {"-12", -12},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"1.5", std::nullopt},
        {"--1", std::nullopt},
        {QString::fromUtf8("\xd9\xa3"), std::nullopt}, // a digit of another script
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseLayoutInteger(c.text), c.value) << c.text.toStdString();
}

TEST(KeyLabelOfLayoutKey, PlacesEveryLabelOnce)
{
    // The mapping is defined only for layout keys 1 to 12; anything outside gives 0.
    EXPECT_EQ(keyLabelOfLayoutKey(2), 4); // the layout's Key2 keys move the label Key4
    EXPECT_EQ(keyLabelOfLayoutKey(7), 3);
    EXPECT_EQ(keyLabelOfLayoutKey(0), 0);
    EXPECT_EQ(keyLabelOfLayoutKey(13), 0);
    QSet<int> labels;
    // Twelve distinct labels from twelve keys proves the mapping is a permutation, so no label is
    // placed twice or skipped.
    for (int key = 1; key <= 12; ++key)
        labels.insert(keyLabelOfLayoutKey(key));
    EXPECT_EQ(labels, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(RgbColor, PacksRedLowestAndUnpacksAgain)
{
    const RgbColor orange{249, 100, 1};
    // Red takes the lowest byte: 249 + 25600 + 65536 = 91385.
    EXPECT_EQ(orange.value(), 249 + 256 * 100 + 65536 * 1);
    EXPECT_EQ(RgbColor::fromValue(orange.value()), orange);
    EXPECT_EQ(RgbColor::fromValue(0xFFFFFF), (RgbColor{255, 255, 255}));
}

TEST(ParseLayoutText, SplitsEveryKindOfLineEnd)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"CR LF", "[org1]\r\nA=1\r\nB=2\r\n"},
        {"LF", "[org1]\nA=1\nB=2"},
        {"CR", "[org1]\rA=1\rB=2\r"},
        {"byte-order mark", "\xef\xbb\xbf[org1]\r\nA=1\r\nB=2\r\n"},
        {"banner and comment lines", "[org1]\r\n//---- Reset & Exit Button ----\r\n; B=9\r\nA = 1\r\n  B=2  \r\n"},
    };
    for (const auto& c : cases) {
        const IniDocument doc = parseLayoutText(c.bytes);
        // Lookups ignore the letter case of both the section and the key.
        EXPECT_EQ(doc.value("org1", "a"), "1") << c.name;
        EXPECT_EQ(doc.value("ORG1", "B"), "2") << c.name;
    }
}

class LayoutSectionTest : public ::testing::Test {
protected:
    LayoutWarnings warnings;
    // The org1 section mixes well-formed keys with malformed, out-of-range and empty ones. Size_B
    // sits in org2, so it is invisible to this section. Every report goes to the fixture's
    // warnings.
    LayoutSection section{parseLayoutText("[org1]\r\n"
                                          "Size_A=13\r\n"
                                          "Key2_Enable=1\r\n"
                                          "Key3_Enable=2\r\n"
                                          "Key4_Enable=one\r\n"
                                          "Key2_X=300\r\n"
                                          "Key2_Y=-4\r\n"
                                          "Key3_X=12px\r\n"
                                          "Color_A_R=249\r\n"
                                          "Color_A_G=100\r\n"
                                          "Color_A_B=1\r\n"
                                          "Color_B_R=-5\r\n"
                                          "Color_B_G=300\r\n"
                                          "Color_B_B=\r\n"
                                          "[org2]\r\n"
                                          "Size_B=9\r\n"),
                          "org1", &warnings};
};

TEST_F(LayoutSectionTest, ReadsWellFormedKeysWithoutWarnings)
{
    EXPECT_EQ(section.integer("size_a", -1), 13);
    EXPECT_TRUE(section.enabled("Key2"));
    // position combines Key2_X and Key2_Y; a negative coordinate is valid.
    EXPECT_EQ(section.position("Key2"), QPoint(300, -4));
    EXPECT_EQ(section.color("Color_A"), (RgbColor{249, 100, 1}));
    EXPECT_TRUE(warnings.messages().isEmpty());
}

TEST_F(LayoutSectionTest, EnabledOnlyByExactlyOne)
{
    // Only the value 1 enables. A 2 is a valid integer, so it hides without a warning; only the
    // malformed and missing keys are reported.
    EXPECT_FALSE(section.enabled("Key3")); // 2 hides
    EXPECT_FALSE(section.enabled("Key4")); // malformed hides
    EXPECT_FALSE(section.enabled("Key5")); // missing hides
    EXPECT_EQ(warnings.messages(), (QStringList{"layout [org1] Key4_Enable: not a decimal integer: \"one\"",
                                                "layout [org1] Key5_Enable: missing"}));
}

TEST_F(LayoutSectionTest, BadKeysTakeTheFallbackAndAreReportedOnce)
{
    // Keys of another section are not seen.
    EXPECT_EQ(section.integer("Size_B", 11), 11);
    // One bad part of a position keeps the good one.
    EXPECT_EQ(section.position("Key3", QPoint(9000, 9001)), QPoint(9000, 9001));
    // This second read of Key3 adds no warnings; the expected list below names Key3_X and Key3_Y
    // once each.
    EXPECT_EQ(section.position("Key3", QPoint(1, 2)), QPoint(1, 2));
    // Channels are read one by one: -5 is clamped to 0, 300 to 255, and the empty blue takes the
    // fallback's 9.
    EXPECT_EQ(section.color("Color_B", RgbColor{7, 8, 9}), (RgbColor{0, 255, 9}));
    EXPECT_EQ(section.color("Color_B", RgbColor{7, 8, 9}), (RgbColor{0, 255, 9}));

    // Warnings keep the order in which each bad key was first read, and repeated reads never add
    // duplicates.
    EXPECT_EQ(warnings.messages(), (QStringList{
                                       "layout [org1] Size_B: missing",
                                       "layout [org1] Key3_X: not a decimal integer: \"12px\"",
                                       "layout [org1] Key3_Y: missing",
                                       "layout [org1] Color_B_R: -5 lies outside 0..255",
                                       "layout [org1] Color_B_G: 300 lies outside 0..255",
                                       "layout [org1] Color_B_B: not a decimal integer: \"\"",
                                   }));
}

TEST(LayoutWarnings, OncePerSectionAndKeyWhateverTheCase)
{
    LayoutWarnings warnings;
    warnings.report("org1", "Key1_X", "missing");
    // Same section and key as the first report once case is ignored, so it is dropped and the
    // first reason is kept.
    warnings.report("ORG1", "key1_x", "not a decimal integer: \"a\"");
    warnings.report("org2", "Key1_X", "missing");
    warnings.report("org1", "Key1_Y", "missing");
    EXPECT_EQ(warnings.messages(), (QStringList{"layout [org1] Key1_X: missing", "layout [org2] Key1_X: missing",
                                                "layout [org1] Key1_Y: missing"}));
}

TEST(LayoutSection, WithoutWarningsStillFallsBack)
{
    // Without a LayoutWarnings pointer, reads still return the fallback; nothing is reported.
    const LayoutSection section(parseLayoutText("[org3]\nP1_X=x\n"), "org3");
    EXPECT_EQ(section.position("P1", QPoint(5, 6)), QPoint(5, 6));
}

OrgSettings orgOf(const QByteArray& body, LayoutWarnings* warnings = nullptr)
{
    // Puts the "[org]" header in front of the given lines, so each case needs only its own keys.
    return readOrgSettings(parseLayoutText("[org]\r\n" + body), warnings);
}

TEST(OrgSettings, ClampsTheCountsAndOrders)
{
    const struct {
        QByteArray line;
        int OrgSettings::*field;
        int expected;
    } cases[] = {
        {"Gun6_Num=-1", &OrgSettings::gun6Num, 1},
        {"Gun6_Num=0", &OrgSettings::gun6Num, 1},
        {"Gun6_Num=1", &OrgSettings::gun6Num, 1},
        {"Gun6_Num=3", &OrgSettings::gun6Num, 2},
        {"Gun7_Num=0", &OrgSettings::gun7Num, 1},
        {"Gun7_Num=2", &OrgSettings::gun7Num, 2},
        {"Gun7_Num=4", &OrgSettings::gun7Num, 3},
        {"Num_Order=-3", &OrgSettings::numOrder, 0},
        {"Num_Order=1", &OrgSettings::numOrder, 1},
        {"Num_Order=9", &OrgSettings::numOrder, 1},
        {"ModeBCheckLeftKey=-1", &OrgSettings::modeBCheckLeftKey, 0},
        {"ModeBCheckLeftKey=0", &OrgSettings::modeBCheckLeftKey, 0},
        {"ModeBCheckLeftKey=7", &OrgSettings::modeBCheckLeftKey, 1},
        {"DPILED_Status=0", &OrgSettings::dpiLedStatus, 0},
        {"Rev_Manu_ID=4660", &OrgSettings::revManuId, 4660},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orgOf(c.line).*c.field, c.expected) << c.line.toStdString();
}

TEST(OrgSettings, SwitchesAreOnOnlyAtOne)
{
    // A switch is on only for exactly 1. A 2, a 10 or any other value leaves it off.
    EXPECT_TRUE(orgOf("Web_Enable=1").webEnabled);
    EXPECT_FALSE(orgOf("Web_Enable=2").webEnabled);
    EXPECT_FALSE(orgOf("TR_Enable=0").rollCaptions);
    EXPECT_FALSE(orgOf("TR_Enable=-1").rollCaptions);
    EXPECT_TRUE(orgOf("GD_Enable=1").gunDisplay);
    EXPECT_FALSE(orgOf("GD_Enable=10").gunDisplay);
}

TEST(OrgSettings, ReadsTextsWholeAndTheLaterOfTwoEntries)
{
    // Text values keep inner spaces and '=' characters and are trimmed only at the ends. When a
    // key appears twice, the later line wins, so Num_Order reads 0.
    const OrgSettings s = orgOf("Web = https://example.com/a?b=c&d=e \r\n"
                                "Path=/home/user/My Macros\r\n"
                                "Num_Order=1\r\n"
                                "Num_Order=0\r\n"
                                "Web_X=12\r\nWeb_Y=34\r\n");
    EXPECT_EQ(s.web, "https://example.com/a?b=c&d=e");
    EXPECT_EQ(s.path, "/home/user/My Macros");
    EXPECT_EQ(s.numOrder, 0);
    EXPECT_EQ(s.webPosition, QPoint(12, 34));
}

TEST(OrgSettings, MissingAndMalformedKeysKeepTheDefaultsAndAreReported)
{
    LayoutWarnings warnings;
    const OrgSettings s = orgOf("Gun7_Num=three\r\nTR_Enable=\r\n", &warnings);
    const OrgSettings defaults;
    // Malformed and empty values keep the OrgSettings defaults. Absent Web and Path are reported
    // as missing, and web stays empty.
    EXPECT_EQ(s.gun7Num, defaults.gun7Num);
    EXPECT_EQ(s.rollCaptions, defaults.rollCaptions);
    EXPECT_EQ(s.webPosition, defaults.webPosition);
    EXPECT_TRUE(s.web.isEmpty());
    EXPECT_TRUE(warnings.messages().contains("layout [org] Gun7_Num: not a decimal integer: \"three\""));
    EXPECT_TRUE(warnings.messages().contains("layout [org] TR_Enable: not a decimal integer: \"\""));
    EXPECT_TRUE(warnings.messages().contains("layout [org] Web: missing"));
    EXPECT_TRUE(warnings.messages().contains("layout [org] Path: missing"));
}

} // namespace
} // namespace vkm

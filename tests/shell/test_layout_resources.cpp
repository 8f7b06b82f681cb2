// Validates the shipped layout resources ORG and ORG1..ORG3 against the key list of tools/layout.
#include "base/resources.h"
#include "shell/layout_ini.h"

#include <QFile>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace vkm {
namespace {

// A control counts as inside the window when 0 <= x < 1030 and 0 <= y < 662. Only positions
// checked at the top-left corner are tested against these bounds.
constexpr int WindowWidth = 1030;
constexpr int WindowHeight = 662;
// A position at least this far out lies outside every window and dialog: the layout hides its control so.
constexpr int HiddenFrom = 2000;

// One group of the key list: the banner text that follows "== " and the key lines under it, up to
// the next banner.
struct KeyGroup {
    QString banner;
    QStringList keys;
};

// The key list is read line by line, and blank lines and lines starting with '#' are skipped. "==
// Name" opens a group with banner "Name", and any other line joins the last open group. Lines
// before the first banner are dropped. A file that won't open records a test failure and yields an
// empty list.
QList<KeyGroup> readKeyGroups()
{
    QFile file(QStringLiteral(VKM_LAYOUT_KEYS_PATH));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VKM_LAYOUT_KEYS_PATH;
    QList<KeyGroup> groups;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(QLatin1String("== ")))
            groups.append({line.mid(3), {}});
        else if (!groups.isEmpty())
            groups.last().keys.append(line);
    }
    return groups;
}

// The keys of all groups in file order, with duplicates kept.
QStringList allKeys()
{
    QStringList keys;
    for (const KeyGroup& group : readKeyGroups())
        keys += group.keys;
    return keys;
}

// "Color_A_R" matches, while "Color_A" and "Size_R" do not. Callers chop the two-character channel
// suffix to get the colour's name.
bool isColorKey(const QString& key)
{
    return key.startsWith(QLatin1String("Color_")) &&
           (key.endsWith(QLatin1String("_R")) || key.endsWith(QLatin1String("_G")) ||
            key.endsWith(QLatin1String("_B")));
}

// The parameter is the set number, 1 to 3. Set 2 reads the resource "ORG2" and expects its section
// to be named "org2", in lower case.
class ShippedLayoutSection : public ::testing::TestWithParam<int> {
protected:
    int set() const { return GetParam(); }
    QString sectionName() const { return QStringLiteral("org%1").arg(set()); }
    QByteArray bytes() const { return loadResource(QStringLiteral("ORG%1").arg(set())); }
};

// Checks that the file has no UTF-8 byte-order mark and decodes as UTF-8 without error. It must
// use CRLF only and open with "[orgN]" and CRLF. Each banner of the key list must appear on a "//"
// line without '='. The group's first key must be set on the line right after that banner.
TEST_P(ShippedLayoutSection, IsUtf8WithCrLfLinesAndNamesItsGroupsInBanners)
{
    const QByteArray data = bytes();
    ASSERT_FALSE(data.isEmpty());
    EXPECT_FALSE(data.startsWith("\xef\xbb\xbf"));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(data);
    EXPECT_FALSE(decoder.hasError());
    // Each "\r\n" holds one '\n' and one '\r'. Equal counts on both lines therefore mean there is
    // no lone LF and no lone CR.
    EXPECT_EQ(data.count("\n"), data.count("\r\n"));
    EXPECT_EQ(data.count("\r"), data.count("\r\n"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[%1]\r\n").arg(sectionName())));

    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (const KeyGroup& group : readKeyGroups()) {
        // The first "//" line containing the banner is taken. A banner that is a substring of an
        // earlier comment line matches there instead.
        const auto banner = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
            return line.startsWith(QLatin1String("//")) && line.contains(group.banner);
        });
        ASSERT_NE(banner, lines.end()) << group.banner.toStdString();
        EXPECT_FALSE(banner->contains(u'=')) << banner->toStdString();
        // The group's first key follows its banner.
        EXPECT_TRUE((banner + 1)->startsWith(group.keys.first() + u'=')) << group.banner.toStdString();
    }
}

// Every listed key must be present and parse as an integer. In the other direction, every entry
// must be a listed key and appear once, and the only section allowed is the set's own.
TEST_P(ShippedLayoutSection, HoldsEveryKeyOnceAsAnIntegerAndNoOther)
{
    const IniDocument doc = parseLayoutText(bytes());
    const QStringList keys = allKeys();
    for (const QString& key : keys) {
        ASSERT_TRUE(doc.contains(sectionName(), key)) << key.toStdString();
        EXPECT_TRUE(parseLayoutInteger(doc.value(sectionName(), key))) << key.toStdString();
    }
    // Keys compare in lower case, so "Btn_A2_Enable" and "btn_a2_enable" count as the same key. A
    // duplicate differing only in case therefore fails.
    QStringList lowerKeys;
    for (const QString& key : keys)
        lowerKeys.append(key.toLower());
    for (const IniSection& section : doc.sections()) {
        EXPECT_EQ(section.name, sectionName());
        QStringList seen;
        for (const IniEntry& entry : section.entries) {
            EXPECT_TRUE(lowerKeys.contains(entry.key.toLower())) << "unknown key " << entry.key.toStdString();
            EXPECT_FALSE(seen.contains(entry.key.toLower())) << "twice: " << entry.key.toStdString();
            seen.append(entry.key.toLower());
        }
    }
}

// Each "_X" key names a control once its last two characters are chopped. Its position must lie
// inside the window or at 2000 or beyond on either axis. For example, (1500, 10) fails, (2000, 10)
// passes and (-5, 10) fails.
TEST_P(ShippedLayoutSection, PlacesEveryControlInsideTheWindowOrFarOutside)
{
    LayoutWarnings warnings;
    const LayoutSection section(parseLayoutText(bytes()), sectionName(), &warnings);
    for (const QString& key : allKeys()) {
        if (!key.endsWith(QLatin1String("_X")))
            continue;
        const QPoint p = section.position(key.chopped(2));
        const bool inside = p.x() >= 0 && p.x() < WindowWidth && p.y() >= 0 && p.y() < WindowHeight;
        const bool hidden = p.x() >= HiddenFrom || p.y() >= HiddenFrom;
        EXPECT_TRUE(inside || hidden) << key.toStdString() << " at " << p.x() << "," << p.y();
    }
    // The colours are read only so that LayoutSection reports any bad colour value into
    // `warnings`. Each colour is read once per channel key: "Color_A_R", "_G" and "_B" all give
    // "Color_A".
    for (const QString& key : allKeys())
        if (isColorKey(key))
            section.color(key.chopped(2));
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join(u'\n').toStdString();
}

// Each TEST_P above runs three times, once for each set from 1 to 3.
INSTANTIATE_TEST_SUITE_P(Sets, ShippedLayoutSection, ::testing::Values(1, 2, 3));

// A default of -1 makes a missing key differ from every expected 0 or 1. Index set - 1 picks the
// column for the set.
TEST(ShippedLayout, EnableKeysAsShipped)
{
    // Key name, then the value in org1, org2, org3.
    const struct {
        const char* key;
        int values[3];
    } cases[] = {
        {"Btn_A2", {1, 1, 1}},    {"Btn_A3", {0, 0, 0}},    {"Btn_A5", {0, 0, 0}},    {"Btn_A4", {1, 1, 1}},
        {"Btn_A6", {0, 0, 0}},    {"Btn_A7", {1, 1, 1}},    {"Btn_B1", {1, 1, 1}},    {"Btn_B2", {1, 1, 1}},
        {"Btn_B3", {0, 0, 0}},    {"Btn_B4", {1, 1, 1}},    {"Btn_B5", {0, 0, 1}},    {"Btn_B11", {1, 1, 1}},
        {"Btn_B12", {0, 0, 1}},   {"Btn_B6", {1, 1, 0}},    {"Btn_B7", {1, 1, 1}},    {"Btn_B8", {0, 1, 1}},
        {"Btn_B9", {0, 1, 0}},    {"Btn_B10", {0, 0, 1}},   {"Key1", {1, 1, 1}},      {"Key2", {1, 1, 1}},
        {"Key3", {1, 1, 1}},      {"Key4", {1, 1, 1}},      {"Key5", {1, 1, 1}},      {"Key6", {1, 0, 1}},
        {"Key7", {1, 1, 0}},      {"Key8", {0, 1, 0}},      {"Key9", {0, 1, 0}},      {"Key10", {0, 1, 0}},
        {"Key11", {0, 0, 0}},     {"Key12", {0, 0, 0}},     {"ComboKey1", {0, 0, 0}}, {"ComboKey2", {0, 0, 0}},
        {"ComboKey3", {0, 0, 0}}, {"ComboKey4", {0, 0, 0}}, {"ComboKey5", {0, 0, 0}}, {"ComboKey6", {0, 0, 0}},
        {"ComboKey7", {0, 0, 0}}, {"ComboKey8", {0, 0, 0}},
    };
    for (int set = 1; set <= 3; ++set) {
        const LayoutSection section = LayoutSection::load(set);
        for (const auto& c : cases)
            EXPECT_EQ(section.integer(QString::fromLatin1(c.key) + "_Enable", -1), c.values[set - 1])
                << "org" << set << " " << c.key;
    }
}

// Sizes use the same -1 default as the enable keys. Colours compare through value() on the loaded
// and the expected RgbColor.
TEST(ShippedLayout, SizesAndColoursAsShipped)
{
    const RgbColor white{255, 255, 255};
    const RgbColor cyan{64, 196, 221};
    const RgbColor orange{249, 100, 1};
    const RgbColor blue{45, 114, 189};
    const struct {
        const char* key;
        int values[3];
    } sizes[] = {
        {"Size_A", {13, 13, 11}},
        {"Size_B", {13, 13, 13}},
        {"Size_C", {11, 11, 11}},
        {"Size_G", {10, 10, 10}},
        {"Size_D", {9, 9, 6}},
        {"Size_E", {9, 9, 9}},
        {"Size_F", {9, 9, 9}},
        {"Size_I", {11, 11, 12}},
        {"Size_J", {9, 9, 9}},
        {"Size_K", {12, 12, 9}},
        {"Size_L", {12, 12, 9}},
        {"Size_M", {12, 12, 9}},
        {"MacroNameHeight", {20, 20, 20}},
        {"M_L_W", {190, 190, 190}},
        {"SP_L_W", {166, 166, 166}},
        {"O_L_W", {154, 154, 154}},
        {"Btn_Space_F", {0, 0, 0}},
        {"Btn_Space_B", {0, 0, 0}},
        {"DPI_Orientation", {1, 1, 1}},
        {"StepTime_D", {1, 1, 1}},
    };
    const struct {
        const char* key;
        RgbColor values[3];
    } colours[] = {
        {"Color_A", {white, white, cyan}},
        {"Color_B", {white, white, cyan}},
        {"Color_C", {white, white, white}},
        {"Color_G_SF", {white, white, cyan}},
        {"Color_G_SP", {{1, 83, 133}, {1, 83, 133}, {1, 83, 133}}},
        {"Color_G_Border", {orange, orange, blue}},
        {"Color_D_Selected", {white, white, cyan}},
        {"Color_D_Border", {orange, orange, blue}},
        {"Color_F_LBack", {{31, 31, 31}, {31, 31, 31}, {31, 31, 31}}},
        {"Color_F_LBorder", {orange, orange, blue}},
        {"Color_J_Font", {{0, 128, 0}, {0, 128, 0}, {255, 0, 255}}},
        {"Color_J_Border", {orange, orange, blue}},
    };
    for (int set = 1; set <= 3; ++set) {
        const LayoutSection section = LayoutSection::load(set);
        for (const auto& c : sizes)
            EXPECT_EQ(section.integer(c.key, -1), c.values[set - 1]) << "org" << set << " " << c.key;
        for (const auto& c : colours)
            EXPECT_EQ(section.color(c.key).value(), c.values[set - 1].value()) << "org" << set << " " << c.key;
    }
}

// The y of each FireX field must be at or beyond the hidden threshold in sets 1 and 2. Set 3 is
// not checked here.
TEST(ShippedLayout, FirePageShowsNoXFieldInSetsOneAndTwo)
{
    for (int set = 1; set <= 2; ++set) {
        const LayoutSection section = LayoutSection::load(set);
        for (const char* key : {"FireX1", "FireX2", "FireX3"})
            EXPECT_GE(section.position(key).y(), HiddenFrom) << "org" << set << " " << key;
    }
}

// Loads the program-wide settings from the "ORG" resource. The load must produce no warnings, and
// each switch must match the value listed.
TEST(ShippedOrg, HoldsTheProgramWideSwitches)
{
    LayoutWarnings warnings;
    const OrgSettings s = loadOrgSettings(&warnings);
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join(u'\n').toStdString();
    EXPECT_FALSE(s.webEnabled);
    EXPECT_TRUE(s.web.startsWith(QLatin1String("https://")));
    EXPECT_EQ(s.webPosition, QPoint(9700, 4));
    EXPECT_EQ(s.revManuId, 0);
    EXPECT_EQ(s.revProId, 0);
    EXPECT_TRUE(s.path.isEmpty());
    EXPECT_TRUE(s.rollCaptions);
    EXPECT_FALSE(s.gunDisplay);
    EXPECT_EQ(s.dpiLedStatus, 1);
    EXPECT_EQ(s.gun6Num, 2);
    EXPECT_EQ(s.gun7Num, 3);
    EXPECT_EQ(s.numOrder, 0);
    EXPECT_EQ(s.modeBCheckLeftKey, 1);
    // The parsed settings hold a single numOrder, so this checks the raw file instead. The CRLF on
    // both sides counts only whole lines, so a line such as "Num_Order=00" would not match.
    EXPECT_EQ(loadResource("ORG").count("\r\nNum_Order=0\r\n"), 2);
}

} // namespace
} // namespace vkm

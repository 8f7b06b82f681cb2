/*
 * Checks the engineering caption table reached through engineeringCaption(id, language). The
 * English column must equal a list rebuilt here in identifier order. The Chinese column must
 * translate every entry while keeping trailing colons alike. engineeringCaptionLanguage must pick
 * Chinese only for zh_CN, and ids or language columns outside the table must give an empty string.
 * The expected list is built by appending numbered patterns and '|'-joined runs, so the order of
 * the appends is the order of the ids.
 */
#include "shell/engineering_captions.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace vkm {
namespace {

void appendNumbered(QStringList& texts, const QString& pattern, int count)
{
    // Numbering starts at 1, so the pattern "CPI %1:" with count 8 adds "CPI 1:" through "CPI 8:".
    for (int n = 1; n <= count; ++n)
        texts << pattern.arg(n);
}

// Appends the '|'-separated texts of `joined`.
void appendListed(QStringList& texts, const char* joined)
{
    // split keeps repeated texts, so captions such as "Random", "Fixed" or "Off" that occur twice
    // each take their own id.
    texts << QString::fromLatin1(joined).split('|');
}

// The English column in identifier order, written out from the published caption list.
QStringList expectedEnglish()
{
    QStringList texts;
    appendListed(texts, "Office Mode|Gaming Mode|Profile3|Advanced|Breathing Light|Macro|Update|Engineer Mode|Load|"
                        "Save|Default|Import Base Macro|Import Fire Macro|Load Patch Code|LED Setting|LED Mode:|"
                        "LED Type:|LED Number:|RGB LED|Sync LED|ZK LED|Off|Random|Sequence|Fixed|Blend|CPI Breath|"
                        "Sync Breath|Sync No-breath|Random|Blend|Fixed|CPI Breath|LED Mode Select|CPI|CPI Steps:|"
                        "Current CPI:");
    appendNumbered(texts, "CPI %1:", 8);
    appendListed(texts, "Fire Key");
    appendNumbered(texts, "Fire Key %1:", 3);
    appendListed(texts, "Repeat|Time (*1ms)|Continue|VID/PID/USB Description|VID:|(Hex)|PID:|(Hex)|USB Description:|"
                        "LED Color");
    // Colours are the outer loop and channels the inner one, giving "Color1 R:", "Color1 G:",
    // "Color1 B:", then "Color2 R:", and so on: 30 entries in all.
    for (int colour = 1; colour <= 10; ++colour) {
        for (const char* channel : {"R", "G", "B"})
            texts << QString("Color%1 %2:").arg(colour).arg(channel);
    }
    appendListed(texts, "CPI Color|LED Breath|LED Lower:|LED Upper:|Lower Delay:|Upper Delay:|Step Delay:|"
                        "Switch Mouse LED Mode:|No|'Back'+'Right Key'|Switch Mouse Gaming Mode:|No|"
                        "Press 'Middle Key'|Press 'CPI Loop'|Press 'CPI +'|Press 'CPI -'|'Back'+'Right Key'|"
                        "'Forward'+'Right Key'|Enable Gun Key Switch Gaimg Mode|AIM Key CPI:|Button Effect Switch:|"
                        "Off|On|Office Mode Color:|Gaming Mode Color:|Profile 3 Color:");
    appendNumbered(texts, "Color %1", 10);
    appendListed(texts, "Fixed Color|USB Report:|Sensor Rotation:|Vendor ID:|Product ID:|Current Profile:|"
                        "Office Mode|Gaming Mode|Profile 3|Current Profile Color:|CPI/Profile Test|Profile|"
                        "Fire Key X/Y Offset|Fire Key Setting|Is Left Key in Fire Key:|Fire Key Start:|"
                        "Fire Key Number:|New Fire Key|Delect Fire Key");
    return texts;
}

TEST(EngineeringCaptions, EnglishColumnMatchesThePublishedList)
{
    const QStringList expected = expectedEnglish();
    // The size check is fatal, so the loop below never indexes past the end of the expected list.
    ASSERT_EQ(expected.size(), EngineeringCaptionCount);
    for (int id = 0; id < EngineeringCaptionCount; ++id)
        EXPECT_EQ(engineeringCaption(id, EngineeringCaptionsEnglish), expected[id]) << "id " << id;
}

TEST(EngineeringCaptions, ChineseColumnTranslatesEveryEntry)
{
    for (int id = 0; id < EngineeringCaptionCount; ++id) {
        const QString english = engineeringCaption(id, EngineeringCaptionsEnglish);
        const QString chinese = engineeringCaption(id, EngineeringCaptionsChinese);
        EXPECT_FALSE(chinese.isEmpty()) << "id " << id;
        // A text equal to the English one would mean the entry was left untranslated. The colon
        // check keeps label captions shaped alike in both columns.
        EXPECT_NE(chinese, english) << "id " << id;
        EXPECT_EQ(chinese.endsWith(':'), english.endsWith(':')) << "id " << id << ": " << chinese.toStdString();
        // The replacement character would show text decoded from the wrong encoding.
        EXPECT_FALSE(chinese.contains(QChar::ReplacementCharacter)) << "id " << id;
    }
}

TEST(EngineeringCaptions, OnlyChineseOfChinaChoosesTheChineseColumn)
{
    struct Case {
        const char* locale;
        int language;
    };
    const Case cases[] = {
        {"zh_CN", EngineeringCaptionsChinese}, {"zh_TW", EngineeringCaptionsEnglish},
        {"zh_HK", EngineeringCaptionsEnglish}, {"en_US", EngineeringCaptionsEnglish},
        {"de_DE", EngineeringCaptionsEnglish}, {"C", EngineeringCaptionsEnglish},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engineeringCaptionLanguage(QLocale(c.locale)), c.language) << c.locale;
}

TEST(EngineeringCaptions, OutsideTheTableGivesNoText)
{
    struct Case {
        int id;
        int language;
    };
    const Case cases[] = {
        {-1, EngineeringCaptionsEnglish},
        {EngineeringCaptionCount, EngineeringCaptionsEnglish},
        {255, EngineeringCaptionsChinese},
        {0, 1}, // the empty column
        {0, 3},
        {143, -1},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(engineeringCaption(c.id, c.language).isEmpty()) << "id " << c.id << " language " << c.language;
}

} // namespace
} // namespace vkm

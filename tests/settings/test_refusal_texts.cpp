// The setting models refuse out-of-range values with language-table texts: the command line (set 2) keeps
// its English words, the Chinese set shows its own.
#include "settings_fixture.h"

#include "base/language_table.h"
#include "image/image_key_codes.h"
#include "settings/dpi_levels.h"
#include "settings/engineering_fields.h"
#include "settings/fire_keys.h"
#include "settings/lighting.h"
#include "settings/recoil_offsets.h"
#include "settings/report_rate.h"

#include <QRegularExpression>
#include <functional>

namespace vkm::test {
namespace {

// What is left of `text` once the arguments filled into it are taken out.
QString withoutArguments(QString text, const QStringList& args)
{
    // Every occurrence of each argument is removed, so an argument repeated in the text leaves
    // nothing behind.
    for (const QString& arg : args)
        text.remove(arg);
    return text;
}

// The fire key settings are filled so the fire key cases refuse on range, not on empty settings.
class RefusalTexts : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        fillFireKeySettings(settings, copies);
    }
    KeyCodeSettings settings;
};

TEST_F(RefusalTexts, EachRefusalIsATableTextInEverySet)
{
    struct Case {
        const char* name;
        std::function<WriteResult()> refuse;
        const char* english; // the command line's text, set 2
    };
    // Each case makes one out-of-range call and gives the English text it must produce. The DPI
    // step index 12 reads as "step 13", so the step argument is shown counting from one.
    const Case cases[] = {
        {"DPI level out of range", [&] { return DpiLevels(target()).setCurrentLevel(9); },
         "There is no DPI level 9; the levels are 1 to 8."},
        {"DPI step out of range", [&] { return DpiLevels(target()).setValueIndex(1, 12); },
         "There is no DPI step 13; the steps are 1 to 12."},
        {"DPI level count", [&] { return DpiLevels(target()).setLevelCount(9).result; },
         "The number of DPI levels must be 1 to 8."},
        {"DPI colour component", [&] { return DpiLevels(target()).setColourComponent(1, 3, 0); },
         "A colour has three components: red, green and blue."},
        {"lighting colour", [&] { return Lighting(target()).setColour(11, {}); },
         "There is no colour 11; the colours are 1 to 10."},
        {"lighting speed", [&] { return Lighting(target()).chooseSpeedSegment(11); }, "The lighting speed is 1 to 10."},
        {"fire key number",
         [&] {
             return FireKeys(target(), settings).set(4, {2, 60, false});
         },
         "There is no fire key 4; the fire keys are 1 to 3."},
        {"fire key delay",
         [&] {
             return FireKeys(target(), settings).set(1, {2, 4095, false});
         },
         "A fire key's delay is 0 to 4094 ms."},
        {"recoil offset", [&] { return setRecoilOffset(target(), recoil_offsets::Axis::X, 11, 0); },
         "A recoil offset is -128 to 127, for offsets 1 to 10."},
        {"report rate", [&] { return ReportRate(target()).choose(4).result; },
         "The report rate is 125, 250, 500 or 1000 Hz."},
        {"engineering field", [&] { return writeEngineeringField(target(), *findEngineeringField("VID"), "zz"); },
         "\"zz\" is not a value of VID."},
    };
    // A placeholder is a percent sign and a digit. An English word is four or more Latin letters,
    // so short terms such as DPI, VID or Hz may stay in a translated text.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    static const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{4,}"));
    static const QRegularExpression nonAscii(QStringLiteral("[^\\x00-\\x7F]"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WriteResult result = c.refuse();
        ASSERT_EQ(result.outcome, WriteResult::Outcome::Refused);
        EXPECT_TRUE(result.message.isEmpty()) << "a plain-words message would show English in every set";
        EXPECT_EQ(result.messageText(languageTable(2)), QString::fromUtf8(c.english));
        const QString chinese = result.messageText(languageTable(1));
        // The arguments are removed first, so typed text or names filled into the Chinese text do
        // not count as English.
        const QString own = withoutArguments(chinese, result.messageArgs);
        EXPECT_TRUE(own.contains(nonAscii)) << chinese.toStdString();
        EXPECT_FALSE(own.contains(englishWord)) << chinese.toStdString();
        // No set may leave a %n unfilled.
        for (int set = 1; set <= LanguageSetCount; ++set)
            EXPECT_FALSE(result.messageText(languageTable(set)).contains(placeholder)) << set;
    }
    // This checks the whole run of cases: a refusal sends no report.
    EXPECT_TRUE(mouse.sentReports().empty()) << "a refusal writes nothing";
}

// A text with arguments takes them in every set: a translation that lost or added a %n would show a raw
// placeholder or drop a number.
TEST(LanguageTables, EachSetHasTheSamePlaceholdersAsTheEnglishSet)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // The placeholders are sorted and deduplicated, so order and repeats do not matter, only which
    // %n appear.
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
            found << match.captured();
        found.sort();
        found.removeDuplicates();
        return found;
    };
    const LanguageTable& english = languageTable(2);
    for (const IniEntry& entry : english.entries()) {
        for (const int set : {1, 3}) {
            // Keys missing from a set are skipped; only texts that the set does translate must
            // match.
            if (!languageTable(set).contains(entry.key))
                continue;
            EXPECT_EQ(placeholders(languageTable(set).text(entry.key)), placeholders(entry.value))
                << entry.key.toStdString() << " in set " << set;
        }
    }
}

} // namespace
} // namespace vkm::test

#include "base/language_choice.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace vkm::test {
namespace {

class LanguageChoice : public ::testing::Test {
protected:
    LanguageChoice()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(languageChoiceFile());
    }
    // Test mode is for the whole process: the tests that share it after these find the usual folders again.
    ~LanguageChoice() override
    {
        QFile::remove(languageChoiceFile());
        QStandardPaths::setTestModeEnabled(false);
    }
};

TEST_F(LanguageChoice, TheFirstStartFollowsTheLocale)
{
    EXPECT_EQ(startingSetNumber(QLocale(QLocale::Chinese, QLocale::China)), 1);
    EXPECT_EQ(startingSetNumber(QLocale(QLocale::Chinese, QLocale::Taiwan)), 1);
    EXPECT_EQ(startingSetNumber(QLocale(QLocale::English, QLocale::UnitedStates)), 2);
    EXPECT_EQ(startingSetNumber(QLocale(QLocale::German, QLocale::Germany)), 2);
    EXPECT_FALSE(QFile::exists(languageChoiceFile())) << "asking writes nothing";
}

TEST_F(LanguageChoice, TheChosenSetIsKeptWhateverTheLocale)
{
    for (int set : {1, 3, 2}) {
        ASSERT_TRUE(rememberSetNumber(set));
        EXPECT_EQ(startingSetNumber(QLocale(QLocale::Chinese, QLocale::China)), set);
        EXPECT_EQ(startingSetNumber(QLocale(QLocale::English, QLocale::UnitedKingdom)), set);
    }
}

TEST_F(LanguageChoice, AValueOutsideTheSetsCountsAsNone)
{
    for (int set : {0, 4, -1}) {
        ASSERT_TRUE(rememberSetNumber(set));
        EXPECT_EQ(startingSetNumber(QLocale(QLocale::English)), 2) << set;
    }
}

// The choice kept by earlier versions (through QSettings) is read, and theirs can read what is kept now.
TEST_F(LanguageChoice, TheFormatOfEarlierVersionsIsReadAndWritten)
{
    QSettings(languageChoiceFile(), QSettings::IniFormat).setValue(QStringLiteral("language/set"), 3);
    EXPECT_EQ(startingSetNumber(QLocale(QLocale::English)), 3);
    ASSERT_TRUE(rememberSetNumber(1));
    // Read from a copy: QSettings keeps what it read of a path and may take a rewrite of the same size within the
    // file system's clock tick for the file it already knows.
    const QString copy = languageChoiceFile() + QStringLiteral(".copy");
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(languageChoiceFile(), copy));
    EXPECT_EQ(QSettings(copy, QSettings::IniFormat).value(QStringLiteral("language/set")).toInt(), 1);
    QFile::remove(copy);
}

} // namespace
} // namespace vkm::test

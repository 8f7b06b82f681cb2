/*
 * Picks the starting language set from settings.ini in the user's config folder, falling back on
 * the locale, and stores a new choice there under section language, key set.
 */
#include "base/language_choice.h"

#include "base/ini_file.h"

#include <QDir>
#include <QStandardPaths>

namespace vkm {

namespace {
const QString Group = QStringLiteral("language");
const QString SetKey = QStringLiteral("set");
constexpr int ChineseSet = 1;
constexpr int EnglishSet = 2;
constexpr int LastSet = 3;
} // namespace

QString languageChoiceFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("settings.ini"));
}

int startingSetNumber(const QLocale& locale)
{
    const Result<IniDocument> file = readIniFile(languageChoiceFile());
    // An unreadable file is logged in English and treated as holding no choice.
    if (!file)
        qWarning("%s", qPrintable(logText(file.message())));
    bool ok = false;
    // A text such as "2x" fails toInt, so ok stays false and the locale decides.
    const int remembered = file.value_or(IniDocument{}).value(Group, SetKey).toInt(&ok);
    if (ok && remembered >= ChineseSet && remembered <= LastSet)
        return remembered;
    return locale.language() == QLocale::Chinese ? ChineseSet : EnglishSet;
}

Result<> rememberSetNumber(int setNumber)
{
    return writeIniSection(languageChoiceFile(), IniSection{Group, {IniEntry{SetKey, QString::number(setNumber)}}});
}

} // namespace vkm

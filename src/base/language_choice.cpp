#include "base/language_choice.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace vkm {

namespace {
const QString SetKey = QStringLiteral("language/set");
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
    const QSettings settings(languageChoiceFile(), QSettings::IniFormat);
    bool ok = false;
    const int remembered = settings.value(SetKey).toInt(&ok);
    if (ok && remembered >= ChineseSet && remembered <= LastSet)
        return remembered;
    return locale.language() == QLocale::Chinese ? ChineseSet : EnglishSet;
}

bool rememberSetNumber(int setNumber, QString* error)
{
    QDir().mkpath(QFileInfo(languageChoiceFile()).path());
    QSettings settings(languageChoiceFile(), QSettings::IniFormat);
    settings.setValue(SetKey, setNumber);
    settings.sync();
    if (settings.status() != QSettings::NoError && error)
        *error = QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(languageChoiceFile()));
    return settings.status() == QSettings::NoError;
}

} // namespace vkm

/*
 * Names Qt's own translation file for a language set and keeps at most one QTranslator installed
 * on the application. useForSet does nothing when the wanted name is already installed; otherwise
 * it drops the current translator first, then loads and installs the new one, leaving none when
 * the file is missing.
 */
#include "gui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vkm {

QString qtTranslationName(int setNumber)
{
    // Only set 1 has a Qt translation; every other number gives an empty name.
    return setNumber == 1 ? QStringLiteral("qtbase_zh_CN") : QString();
}

QtTranslations::QtTranslations() = default;
QtTranslations::~QtTranslations() = default; // the translator takes itself off the application

void QtTranslations::useForSet(int setNumber)
{
    const QString wanted = qtTranslationName(setNumber);
    if (wanted == installedName_)
        return;
    // Dropped before loading, so a failed load leaves no translator rather than the old one.
    translator_.reset();
    installedName_.clear();
    if (wanted.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(wanted, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Qt's translation %s was not found; its dialogs stay in English", qPrintable(wanted));
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    // Recorded only after installing, so a missing file is tried again on the next call.
    installedName_ = wanted;
}

} // namespace vkm

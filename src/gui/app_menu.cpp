/*
 * Builds the tray menu and the window menu from named entries whose texts are filled in later.
 * Each entry stores its language-table key in a dynamic property. applyLanguage reads that
 * property back to set every text and checks the set in force. The three language actions share
 * one QActionGroup, which is exclusive by default.
 */
#include "gui/app_menu.h"

#include "base/language_table.h"

#include <QActionGroup>

namespace vkm {

namespace {
// Keys of language sets 1..3, indexed by set - 1.
const char* const LanguageKeys[] = {"Str860", "Str861", "Str862"};
const char* const TextKeyProperty = "vkmTextKey";
} // namespace

AppMenu::AppMenu(Kind kind, QWidget* parent)
    : QMenu(parent), namePrefix_(QLatin1String(kind == Kind::Tray ? "Tray_" : "Menu_"))
{
    setObjectName(QLatin1String(kind == Kind::Tray ? "TrayMenu" : "WindowMenu"));
    if (kind == Kind::Tray) {
        connect(addEntry(QStringLiteral("Show"), "Str858"), &QAction::triggered, this, &AppMenu::showRequested);
        addSeparator();
    }
    auto* group = new QActionGroup(this);
    for (int set = 1; set <= 3; ++set) {
        QAction* action = addEntry(QStringLiteral("Lang%1").arg(set), LanguageKeys[set - 1]);
        // The lambda captures the 1-based set number and emits it as languageChosen(1..3).
        connect(action, &QAction::triggered, this, [this, set] { emit languageChosen(set); });
        action->setCheckable(true);
        group->addAction(action);
        languages_[static_cast<std::size_t>(set - 1)] = action;
    }
    addSeparator();
    if (kind == Kind::Window)
        connect(addEntry(QStringLiteral("About"), "Str960"), &QAction::triggered, this, &AppMenu::aboutRequested);
    connect(addEntry(QStringLiteral("Quit"), "Str859"), &QAction::triggered, this, &AppMenu::quitRequested);
}

QAction* AppMenu::addEntry(const QString& name, const char* textKey)
{
    // Texts start empty and are shown only after applyLanguage.
    QAction* action = addAction(QString());
    action->setObjectName(namePrefix_ + name);
    action->setProperty(TextKeyProperty, QLatin1String(textKey));
    return action;
}

void AppMenu::applyLanguage(const LanguageTable& table, int setNumber)
{
    // Separators carry no key and are skipped.
    for (QAction* action : actions())
        if (!action->isSeparator())
            action->setText(table.text(action->property(TextKeyProperty).toString()));
    for (int set = 1; set <= 3; ++set)
        languages_[static_cast<std::size_t>(set - 1)]->setChecked(set == setNumber);
}

} // namespace vkm

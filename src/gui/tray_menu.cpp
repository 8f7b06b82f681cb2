/*
 * Builds a fixed menu of show, three checkable language entries in one action group, and quit; all
 * texts are empty until applyLanguage fills them.
 */
#include "gui/tray_menu.h"

#include "base/language_table.h"

#include <QActionGroup>

namespace vkm {

namespace {
// Text keys of the language entries in set order, read at index set - 1.
const char* const LanguageKeys[] = {"Str860", "Str861", "Str862"};
} // namespace

TrayMenu::TrayMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("TrayMenu"));
    show_ = addAction(QString(), this, &TrayMenu::showRequested);
    show_->setObjectName(QStringLiteral("Tray_Show"));
    addSeparator();
    auto* group = new QActionGroup(this);
    // Entries cover sets 1 to 3, and each emits languageChosen with its own set number.
    for (int set = 1; set <= 3; ++set) {
        QAction* action = addAction(QString(), this, [this, set] { emit languageChosen(set); });
        action->setObjectName(QStringLiteral("Tray_Lang%1").arg(set));
        action->setCheckable(true);
        group->addAction(action);
        languages_[static_cast<std::size_t>(set - 1)] = action;
    }
    addSeparator();
    quit_ = addAction(QString(), this, &TrayMenu::quitRequested);
    quit_->setObjectName(QStringLiteral("Tray_Quit"));
}

void TrayMenu::applyLanguage(const LanguageTable& table, int setNumber)
{
    show_->setText(table.text(QStringLiteral("Str858")));
    quit_->setText(table.text(QStringLiteral("Str859")));
    for (int set = 1; set <= 3; ++set) {
        QAction* action = languages_[static_cast<std::size_t>(set - 1)];
        action->setText(table.text(QLatin1String(LanguageKeys[set - 1])));
        // The entry of the set in force is checked and the others unchecked, so the menu follows
        // language changes made elsewhere too.
        action->setChecked(set == setNumber);
    }
}

} // namespace vkm

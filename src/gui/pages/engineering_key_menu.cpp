/*
 * Routes the shared key menu's choices to the engineering page's grid buttons and combination-key
 * slots. addButton() makes a button's click call open(). open() records that button as target_,
 * loads the current macro and script names into the menu and places the menu over the button. Each
 * choice slot first checks menuIsOurs(), then hides the menus, stores the choice for target_
 * through write() and emits codesChanged().
 */
#include "gui/pages/engineering_key_menu.h"

#include "editor/button_assignment.h"
#include "editor/read_back.h"
#include "fire/fire_script_file.h"
#include "fire/fire_script_list.h"
#include "gui/key_menu_widget.h"
#include "image/profile_commit.h"
#include "macros/macro_references.h"
#include "macros/onboard_macro_table.h"
#include "shell/key_menu.h"

#include <QPushButton>

namespace vkm {

EngineeringKeyMenu::EngineeringKeyMenu(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory,
                                       KeyMenuWidget& keyMenu, QWidget* gridArea)
    : SettingsPanel(page, frame, state, memory), keyMenu_(keyMenu), gridArea_(gridArea)
{
    connect(&keyMenu_, &KeyMenuWidget::entryChosen, this, &EngineeringKeyMenu::entryChosen);
    connect(&keyMenu_, &KeyMenuWidget::macroChosen, this, &EngineeringKeyMenu::macroChosen);
    connect(&keyMenu_, &KeyMenuWidget::scriptChosen, this, &EngineeringKeyMenu::scriptChosen);
}

void EngineeringKeyMenu::addButton(QPushButton* button)
{
    connect(button, &QPushButton::clicked, this, [this, button] { open(button); });
}

// The menu is shared with the key page: a choice belongs here only while this page is shown and opened it.
bool EngineeringKeyMenu::menuIsOurs() const
{
    return page()->isVisible() && target_.number > 0;
}

void EngineeringKeyMenu::open(QPushButton* button)
{
    // For grid buttons target_.number holds the profile in its hundreds and the 1-based key in its
    // units, so 212 means profile index 1 and key index 11. For a combination-key slot it holds
    // the 1-based slot number.
    target_ = gridViewTarget(button->objectName());
    AppState& state = this->state();
    state.keyCodeSettings.editingComboSlot = target_.comboSlot;
    // Combination-key slots belong to no profile, so for them the menu opens in the form for
    // profile mode 0.
    const int profile = target_.comboSlot ? 0 : target_.number / 100 - 1;
    keyMenu_.setForm(keyMenuForm(MenuView::Grid, static_cast<ProfileMode>(profile), frame().layout.org().gunDisplay));
    keyMenu_.setMacroNames(macroNames(state.onboardMacros));
    keyMenu_.setScriptNames(fireScriptNames(state.fireScripts));
    QWidget* group = button->parentWidget();
    QWidget* window = page()->window();
    const QRect buttonRect = button->geometry();
    // The button's rectangle is relative to its group, the group's to the grid area, and the
    // area's to the window. All three are handed over so the menu can be placed in window terms.
    const QRect groupRect(group->mapTo(gridArea_, QPoint(0, 0)), group->size());
    const QRect areaRect(gridArea_->mapTo(window, QPoint(0, 0)), gridArea_->size());
    keyMenu_.openAt(gridViewMenuPosition(target_.number, buttonRect, groupRect, areaRect, keyMenu_.mainPanelSize()));
}

void EngineeringKeyMenu::entryChosen(const MenuEntry& entry)
{
    if (!menuIsOurs())
        return;
    // Only an AssignCode choice stores anything here; the menus are hidden whatever was chosen.
    const MenuChoice choice = chooseMenuEntry(entry, state(), frame().table());
    emit menusHideRequested();
    // The user-defined combination and the fire page are offered by the key page's labels only.
    if (choice.action == MenuAction::AssignCode)
        assign(choice.code);
}

void EngineeringKeyMenu::macroChosen(int record)
{
    if (!menuIsOurs() || target_.comboSlot)
        return;
    emit menusHideRequested();
    AppState& state = this->state();
    const int profile = target_.number / 100 - 1;
    const int button = target_.number % 100 - 1;
    write([&] {
        // If the bind returns false, the profiles are not committed and the write is reported as
        // skipped; codesChanged() is still emitted below.
        if (!bindMacroToButton(state, state.onboardMacros, profile, button, record))
            return WriteResult::skipped();
        return sentResult(commitProfiles(state, memory()));
    });
    emit codesChanged();
}

// A script of the list for a key button (combination-key slots take none).
void EngineeringKeyMenu::scriptChosen(int item)
{
    if (!menuIsOurs() || target_.comboSlot)
        return;
    emit menusHideRequested();
    AppState& state = this->state();
    const int entry = fireScriptEntryOfItem(state.fireScripts, item);
    write([&] {
        return assignFireScriptToGridButton(state, memory(), target_.number / 100 - 1, target_.number % 100 - 1, entry);
    });
    emit codesChanged();
}

void EngineeringKeyMenu::assign(const QString& code)
{
    AppState& state = this->state();
    MemoryCommands& memory = this->memory();
    const MenuTarget target = target_;
    write([&] {
        if (target.comboSlot)
            return assignComboSlot(state, memory, target.number - 1, code);
        // Grid buttons split the number into profile and key indices. Slots use number - 1 as
        // their index, so slot 1 is index 0.
        return assignGridButton(state, memory, target.number / 100 - 1, target.number % 100 - 1, code);
    });
    emit codesChanged();
}

} // namespace vkm

// Button assignment on page 1: the key menu over a key label, the choice of an entry or an onboard macro,
// and the user-defined key combination.
#include "gui/assembly_key_dialog.h"
#include "gui/key_menu_widget.h"
#include "gui/main_window.h"
#include "gui/message_dialog.h"
#include "gui/skin.h"
#include "gui/window_layout.h"
#include "editor/button_assignment.h"
#include "image/left_key_rule.h"
#include "image/profile_commit.h"
#include "macros/macro_references.h"
#include "macros/onboard_macro_table.h"
#include "base/language_table.h"
#include "shell/menu_placement.h"

namespace vkm {

namespace {
// Text key of the caption a key label gets when the confirmed combination comes back with no
// display text.
const QString EmptyCombinationKey = QStringLiteral("Str277");
}

// Index of the first checked selection among the first three (0 to 2); when none of them is
// checked, as when a later page's selection is on, profile 0 is reported.
int MainWindow::shownProfile() const
{
    for (int profile = 0; profile < 3; ++profile)
        if (pageSelection_[profile]->isChecked())
            return profile;
    return 0;
}

void MainWindow::ShowPnlMain_OnClick(CaptionLabel* label)
{
    // A running caption roll is stopped and its effects applied before the menu target changes.
    applyRoll(roller_.stopTimer());
    menuTarget_ = pictureViewTarget(label->objectName());
    // A click on a key label edits the key itself, so the assembly dialog later opened from this
    // menu gets no combo slot.
    state_.keyCodeSettings.editingComboSlot = false;
    if (auto* image = findChild<QLabel*>(QStringLiteral("Img_") + label->objectName()))
        image->setPixmap(skinPicture(QStringLiteral("KeyS_01")));
    applyRoll(roller_.restoreSavedCaption());
    keyMenu_->setForm(keyMenuForm(MenuView::Picture, static_cast<ProfileMode>(shownProfile()),
                                  layout_->org().gunDisplay));
    keyMenu_->setMacroNames(macroNames(state_.onboardMacros));
    // The label's rectangle in window coordinates, the same frame as the window size passed beside
    // it.
    const QRect labelRect(label->mapTo(this, QPoint(0, 0)), label->size());
    keyMenu_->openAt(pictureViewMenuPosition(labelRect, keyMenu_->mainPanelSize(), size()));
}

void MainWindow::HideAllMenu()
{
    // The roller's effects for a hidden list are applied before every menu panel is hidden.
    applyRoll(roller_.listHidden());
    keyMenu_->hideAll();
}

void MainWindow::KeyStatusOnClick(const MenuEntry& entry)
{
    HideAllMenu();
    const MenuChoice choice = chooseMenuEntry(entry, state_, languageTable(state_.setNumber));
    switch (choice.action) {
    case MenuAction::AssignCode:
        assignToTarget(choice.code);
        break;
    case MenuAction::OpenAssemblyDialog:
        Key_AssemblyClick();
        break;
    case MenuAction::OpenFirePage: // the fire macro editor is not part of this window yet
    case MenuAction::None:
        break;
    }
}

void MainWindow::assignToTarget(const QString& code)
{
    // Targets are numbered 1 to 12 and buttons 0 to 11; an unset target or a busy exchange drops
    // the choice silently.
    if (exchange_.busy() || menuTarget_.number < 1 || menuTarget_.number > 12)
        return;
    WindowExchange::Scope exchange(exchange_);
    const int profile = shownProfile();
    const WriteResult result = assignPictureViewButton(state_, memory_, profile, menuTarget_.number - 1, code,
                                                       layout_->org().modeBCheckLeftKey);
    // Labels are refreshed whatever the result, so they show what the state holds even after a
    // refused write.
    refreshKeyLabels(profile);
    showResult(result);
}

void MainWindow::showResult(const WriteResult& result)
{
    // A message key wins over a literal message; with neither, nothing is shown.
    if (!result.messageKey.isEmpty())
        messages::show(this, text(result.messageKey), tableFont());
    else if (!result.message.isEmpty())
        messages::show(this, result.message, tableFont());
}

void MainWindow::macroChosen(int record)
{
    HideAllMenu();
    if (exchange_.busy() || menuTarget_.number < 1 || menuTarget_.number > 12)
        return;
    WindowExchange::Scope exchange(exchange_);
    const int profile = shownProfile();
    // The last left button is kept silently, as the chooser has no message of its own.
    if (bindMacroToButton(state_, state_.onboardMacros, profile, menuTarget_.number - 1, record))
        commitProfiles(state_, memory_);
    // Refreshed even when nothing was bound, so the label shows the key's kept assignment.
    refreshKeyLabels(profile);
}

void MainWindow::Key_AssemblyClick()
{
    HideAllMenu();
    const int profile = shownProfile();
    const int button = menuTarget_.number - 1;
    // The last field is worked out only for a button within 0 to 11, so an unset target (number 0)
    // yields false instead of indexing past the texts.
    const AssemblyTarget target{profile + 1, menuTarget_.number, state_.keyCodeSettings.editingComboSlot,
                                button >= 0 && button < 12 &&
                                    removesLastLeftButton(state_.keyCodeTexts, profile, button, QStringLiteral("00000000"))};
    if (!assemblyKeyOpens(target))
        return;
    // The first page's overlay swallows clicks on page 1 while the dialog is open; the dialog's
    // closed signal hides it again.
    overlays_[0]->show();
    overlays_[0]->raise();
    auto* dialog = new AssemblyKeyDialog(this, languageTable(state_.setNumber), layout_->section());
    connect(dialog, &AssemblyKeyDialog::confirmed, this, &MainWindow::assemblyKeyConfirmed);
    connect(dialog, &AssemblyKeyDialog::closed, this, [this] { overlays_[0]->hide(); });
    dialog->show();
}

void MainWindow::assemblyKeyConfirmed(const QString& displayText, const QString& code)
{
    if (exchange_.busy())
        return;
    WindowExchange::Scope exchange(exchange_);
    const int profile = shownProfile();
    // The dialog opens only where the left-button rule cannot be broken, so the code is stored as it is.
    setButtonCode(state_, profile, menuTarget_.number - 1, code);
    commitProfiles(state_, memory_);
    refreshKeyLabels(profile);
    // Set after the refresh so the dialog's own display text replaces whatever the refresh wrote
    // for this key.
    keyLabels_[static_cast<std::size_t>(menuTarget_.number - 1)].caption->setText(
        displayText.isEmpty() ? text(EmptyCombinationKey) : displayText);
}

} // namespace vkm

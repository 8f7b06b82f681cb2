/*
 * Shows and edits the twelve button assignments of one profile on the mouse picture, with the
 * combo functions as check boxes. The constructor builds the label and check-box pairs and
 * connects the shared key menu's signals to this page. A click on a label sets menuTarget_ from
 * the label's name and opens that menu. The chosen entry, macro or dialog code is then written
 * through write() for button menuTarget_.number - 1 of profile_, and the labels are rebuilt from
 * the key code texts. profile_ is set by showProfile; it picks the twelve texts shown and decides
 * whether the fire combo key appears.
 */
#include "gui/pages/button_page.h"

#include "editor/button_assignment.h"
#include "editor/key_name_sources.h"
#include "editor/read_back.h"
#include "gui/assembly_key_dialog.h"
#include "gui/key_menu_widget.h"
#include "gui/side_caption.h"
#include "gui/skin.h"
#include "image/left_key_rule.h"
#include "image/profile_commit.h"
#include "macros/assembly_key.h"
#include "macros/macro_references.h"
#include "macros/onboard_macro_table.h"
#include "settings/combo_functions.h"
#include "shell/key_menu.h"
#include "shell/page_navigation.h"

namespace vkm {

namespace {
// Language key of the text a label shows when the combination dialog confirms with an empty
// display text.
const QString EmptyCombinationKey = QStringLiteral("Str277");
// Compared with profile_ in placeComboKeys: the fire combo key can show only while profile 1 is
// shown.
constexpr int GameMode = 1;
constexpr int FireComboKey = 8; // belongs to the fire macros: game mode only, and only when the layout shows them
} // namespace

ButtonPage::ButtonPage(PageFrame& frame, AppState& state, MemoryCommands& memory, KeyMenuWidget& keyMenu,
                       QWidget* parent)
    : Page(PageGroup::Keys, frame, parent), state_(state), memory_(memory), keyMenu_(keyMenu)
{
    refreshOn(ImageChange::WholeImage);
    // Labels are stored at key - 1 in creation order. applyOwnLayoutAndLanguage maps each layout
    // key to a label through keyLabelOfLayoutKey, so a label's slot need not match the layout key
    // that places it.
    for (int key = 1; key <= 12; ++key) {
        ImagePair pair = ImagePair::create(this, QStringLiteral("Img_Key%1").arg(key), QStringLiteral("Key%1").arg(key),
                                           QStringLiteral("KeyS_01"));
        // The caption pointer is captured so that openKeyMenu can derive the menu target from that
        // label's object name.
        connect(pair.caption, &CaptionLabel::clicked, this, [this, caption = pair.caption] { openKeyMenu(caption); });
        keyLabels_[static_cast<std::size_t>(key - 1)] = pair;
    }
    // The combo-key check boxes: a check image with its caption label beside it.
    for (int combo = 1; combo <= ComboKeyCount; ++combo) {
        ImagePair& pair = comboKeys_[static_cast<std::size_t>(combo - 1)];
        pair = ImagePair::create(this, QStringLiteral("Img_ComboKey%1").arg(combo),
                                 QStringLiteral("IB_ComboKey%1").arg(combo), QStringLiteral("CbS_D"));
        pair.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Each click carries the 1-based combo number that ComboFunctions expects.
        connect(pair.caption, &CaptionLabel::clicked, this, [this, combo] { comboKeyClicked(combo); });
    }
    // The key menu is shared with the engineering page's key grid, so both handlers first check
    // whether this page is visible.
    connect(&keyMenu_, &KeyMenuWidget::entryChosen, this, &ButtonPage::menuEntryChosen);
    connect(&keyMenu_, &KeyMenuWidget::macroChosen, this, &ButtonPage::macroChosen);
}

void ButtonPage::applyOwnLayoutAndLanguage()
{
    const LayoutSection& section = frame().layout.section();
    const QString fontName = frame().fontName();
    for (int layoutKey = 1; layoutKey <= 12; ++layoutKey) {
        const QString name = QStringLiteral("Key%1").arg(layoutKey);
        const ImagePair& label = keyLabels_[static_cast<std::size_t>(keyLabelOfLayoutKey(layoutKey) - 1)];
        // A key the section lacks is placed at LayoutSection::OffScreen; its enabled flag alone
        // decides whether it shows.
        const QPoint at = section.position(name, LayoutSection::OffScreen);
        label.place(at.x(), at.y());
        label.setVisible(section.enabled(name));
    }
    // Key labels keep a macro name, but a function name is carried over into the new language (a label
    // built a moment ago has no name yet, and the index of every text is not needed for it).
    for (const ImagePair& pair : keyLabels_) {
        frame().layout.styleCaption(pair.caption, 'C', fontName);
        if (pair.caption->text().isEmpty())
            continue;
        if (const QString key = findLanguageKey(pair.caption->text()); !key.isEmpty())
            pair.caption->setText(frame().text(key));
    }
    // One point below the section's Size_C; a missing Size_C gives 10 - 1 = 9.
    const int comboSize = section.integer(QStringLiteral("Size_C"), 10) - 1;
    for (int combo = 1; combo <= ComboKeyCount; ++combo) {
        const ImagePair& pair = comboKeys_[static_cast<std::size_t>(combo - 1)];
        frame().layout.styleCaption(pair.caption, 'C', fontName);
        pair.caption->setFont(frame().layout.fontFor(fontName, comboSize));
        // Combo n takes its text from Str(699 + n): combo 1 reads Str700 and combo 8 reads Str707.
        // The caption is placed beside the picture by the picture's width.
        setCaptionBesidePicture(pair.caption, pair.image->width(),
                                frame().text(QStringLiteral("Str%1").arg(699 + combo)));
    }
    // Runs after the captions have their new fonts and texts; positions and visibility come from
    // the layout and profile_.
    placeComboKeys();
}

void ButtonPage::showProfile(int profile)
{
    profile_ = profile;
    // Only the labels and combo visibility depend on the profile. showComboKeys asks isOn without
    // a profile, so the check pictures stay as they are.
    refreshKeyLabels();
    placeComboKeys();
}

void ButtonPage::refreshFromImage()
{
    refreshKeyLabels();
    showComboKeys();
}

void ButtonPage::refreshKeyLabels()
{
    AppState& state = state_;
    const KeyNameSourceLists sources(state);
    for (int key = 0; key < 12; ++key) {
        // Twelve texts per profile in a row: profile 2, key 5 reads text 2 * 12 + 5 = 29.
        const QString& code = state.keyCodeTexts[static_cast<std::size_t>(profile_ * 12 + key)];
        keyLabels_[static_cast<std::size_t>(key)].caption->setText(keyCodeName(code, state, sources.view()));
    }
}

void ButtonPage::placeComboKeys()
{
    const LayoutSection& section = frame().layout.section();
    for (int combo = 1; combo <= ComboKeyCount; ++combo) {
        const QString name = QStringLiteral("ComboKey%1").arg(combo);
        const QPoint at = section.position(name, LayoutSection::OffScreen);
        const ImagePair& pair = comboKeys_[static_cast<std::size_t>(combo - 1)];
        pair.image->move(at);
        // The caption sits two pixels above the top of its check picture.
        pair.caption->move(at.x(), at.y() - 2);
        // Each combo needs its layout entry enabled. The fire combo key also needs gunDisplay in
        // the layout and profile 1 shown.
        const bool shown = section.enabled(name) &&
                           (combo != FireComboKey || (frame().layout.org().gunDisplay && profile_ == GameMode));
        pair.setVisible(shown);
    }
}

void ButtonPage::comboKeyClicked(int combo)
{
    AppState& state = state_;
    // Clicks are ignored while an exchange is running, while writes are suppressed, or while a
    // change made by the program itself is under way.
    if (frame().exchange.busy() || state.writeSuppressed || state.programmaticChange)
        return;
    WriteResult result;
    {
        // The exchange scope and the programmatic flag last only for the toggle, so both are
        // released before the labels and check pictures are redrawn.
        SessionExchange::Scope exchange(frame().exchange);
        const FlagScope programmatic(state.programmaticChange);
        ComboFunctions functions(SettingTarget{state.copies, memory_, state.mouseMemoryType},
                                 state.keyCodeSettings.profileSwitch.offset);
        result = functions.toggle(combo, profile_);
    }
    // A toggle whose button the profile lacks changes nothing and says nothing.
    if (result.outcome == WriteResult::Outcome::Skipped)
        return;
    // The key code texts are rebuilt from the image before refreshKeyLabels reads them.
    rebuildKeyCodeTexts(state);
    refreshKeyLabels();
    showComboKeys();
    // Failures are passed on too; only a skipped toggle stays silent.
    emit resultReady(result);
}

void ButtonPage::showComboKeys()
{
    AppState& state = state_;
    const ComboFunctions functions(SettingTarget{state.copies, memory_, state.mouseMemoryType},
                                   state.keyCodeSettings.profileSwitch.offset);
    for (int combo = 1; combo <= ComboKeyCount; ++combo)
        comboKeys_[static_cast<std::size_t>(combo - 1)].setPicture(
            QLatin1String(functions.isOn(combo) ? "CbS_E" : "CbS_D"));
}

void ButtonPage::openKeyMenu(CaptionLabel* label)
{
    emit keyMenuOpening();
    // The target comes from the label's object name; targetIsButton accepts only numbers 1..12.
    menuTarget_ = pictureViewTarget(label->objectName());
    // The picture view edits a button, never a combo slot; openAssemblyDialog passes this flag
    // into AssemblyTarget.
    state_.keyCodeSettings.editingComboSlot = false;
    // The picture beside label Key3 is Img_Key3, reset to KeyS_01.
    if (auto* image = findChild<QLabel*>(QStringLiteral("Img_") + label->objectName()))
        showSkinPicture(image, QStringLiteral("KeyS_01"));
    keyMenu_.setForm(
        keyMenuForm(MenuView::Picture, static_cast<ProfileMode>(profile_), frame().layout.org().gunDisplay));
    keyMenu_.setMacroNames(macroNames(state_.onboardMacros));
    QWidget* window = this->window();
    // The label's rectangle in window coordinates; the menu position is derived from it, the
    // menu's main panel size and the window size.
    const QRect labelRect(label->mapTo(window, QPoint(0, 0)), label->size());
    keyMenu_.openAt(pictureViewMenuPosition(labelRect, keyMenu_.mainPanelSize(), window->size()));
}

void ButtonPage::menuEntryChosen(const MenuEntry& entry)
{
    emit menusHideRequested();
    if (!isVisible()) // the engineering page's key grid opened the menu
        return;
    // chooseMenuEntry turns the entry into one action; None leaves the image untouched.
    const MenuChoice choice = chooseMenuEntry(entry, state_, frame().table());
    switch (choice.action) {
    case MenuAction::AssignCode:
        assignToTarget(choice.code);
        break;
    case MenuAction::OpenAssemblyDialog:
        openAssemblyDialog();
        break;
    case MenuAction::OpenFirePage:
        if (targetIsButton())
            emit fireMacrosRequested({profile_, menuTarget_.number - 1, PageGroup::Keys});
        break;
    case MenuAction::None:
        break;
    }
}

void ButtonPage::showKeyCaption(int button, const QString& caption)
{
    // Buttons outside 0..11 are ignored.
    if (button >= 0 && button < int(keyLabels_.size()))
        keyLabels_[std::size_t(button)].caption->setText(caption);
}

void ButtonPage::assignToTarget(const QString& code)
{
    if (!targetIsButton())
        return;
    // modeBCheckLeftKey from the layout is handed to the assignment, which applies the left-button
    // rule.
    write([&] {
        return assignPictureViewButton(state_, memory_, profile_, menuTarget_.number - 1, code,
                                       frame().layout.org().modeBCheckLeftKey);
    });
    // The labels are redrawn whether or not the write changed anything.
    refreshKeyLabels();
}

void ButtonPage::macroChosen(int record)
{
    emit menusHideRequested();
    if (!isVisible()) // the engineering page's key grid opened the menu
        return;
    if (!targetIsButton())
        return;
    write([&] {
        AppState& state = state_;
        // The last left button is kept silently, as the chooser has no message of its own.
        if (!bindMacroToButton(state, state.onboardMacros, profile_, menuTarget_.number - 1, record))
            return WriteResult::skipped();
        return sentResult(commitProfiles(state, memory_));
    });
    refreshKeyLabels();
}

void ButtonPage::openAssemblyDialog()
{
    emit menusHideRequested();
    const int button = menuTarget_.number - 1;
    const AppState& state = state_;
    // Profile and key are 1-based here. The last-left-button check is made only for a real button,
    // with "00000000" as the code that would replace it. If assemblyKeyOpens refuses, no dialog
    // appears.
    const AssemblyTarget target{
        profile_ + 1, menuTarget_.number, state.keyCodeSettings.editingComboSlot,
        targetIsButton() && removesLastLeftButton(state.keyCodeTexts, profile_, button, QStringLiteral("00000000"))};
    if (!assemblyKeyOpens(target))
        return;
    // The page stays blocked while the dialog is open; the closed signal unblocks it whether or
    // not a code was confirmed.
    setBlocked(true);
    auto* dialog = new AssemblyKeyDialog(window(), frame().table(), frame().layout.section());
    connect(dialog, &AssemblyKeyDialog::confirmed, this, &ButtonPage::assemblyKeyConfirmed);
    connect(dialog, &AssemblyKeyDialog::closed, this, [this] { setBlocked(false); });
    dialog->show();
}

void ButtonPage::assemblyKeyConfirmed(const QString& displayText, const QString& code)
{
    if (!targetIsButton())
        return;
    const bool ran = write([&] {
        // The dialog opens only where the left-button rule cannot be broken, so the code is stored as it is.
        setButtonCode(state_, profile_, menuTarget_.number - 1, code);
        return sentResult(commitProfiles(state_, memory_));
    });
    // write() reports false when the lambda did not run, and then the labels are left alone.
    if (!ran)
        return;
    refreshKeyLabels();
    // The label rebuilt by refreshKeyLabels is then overwritten with the dialog's own display
    // text, or with the EmptyCombinationKey text when that is empty.
    keyLabels_[static_cast<std::size_t>(menuTarget_.number - 1)].caption->setText(
        displayText.isEmpty() ? frame().text(EmptyCombinationKey) : displayText);
}

} // namespace vkm

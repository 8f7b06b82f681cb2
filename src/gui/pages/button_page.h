#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "gui/image_pair.h"
#include "gui/pages/page.h"
#include "shell/menu_placement.h"

#include <array>

namespace vkm {

class KeyMenuWidget;
struct MenuEntry;

// Page 1: the twelve button labels of the shown profile on the mouse picture, the combo-key check boxes,
// and button assignment: the key menu over a label, an onboard macro from its chooser, and the user-defined
// key combination dialog. The combo-key check boxes toggle the combo functions of the profile shown.
class ButtonPage : public Page {
    Q_OBJECT
public:
    static constexpr int ComboKeyCount = 8;

    ButtonPage(PageFrame& frame, AppState& state, MemoryCommands& memory, KeyMenuWidget& keyMenu, QWidget* parent);

    // Shows the labels of `profile` (0..2) and the combo keys that profile offers.
    void showProfile(int profile);
    int shownProfile() const { return profile_; }
    void refreshFromImage() override;
    // Button 0..11's label shows `caption` (the fire preset bound to it).
    void showKeyCaption(int button, const QString& caption);

protected:
    void applyOwnLayoutAndLanguage() override;

private:
    void openKeyMenu(CaptionLabel* label);
    void menuEntryChosen(const MenuEntry& entry);
    void macroChosen(int record);
    void openAssemblyDialog();
    void assemblyKeyConfirmed(const QString& displayText, const QString& code);
    void assignToTarget(const QString& code);
    void refreshKeyLabels();
    void placeComboKeys();
    // IB_ComboKey<combo>: the combo function toggled for the profile shown, written at once.
    void comboKeyClicked(int combo);
    // Each combo key's check picture from the combo state in the image.
    void showComboKeys();
    bool targetIsButton() const { return menuTarget_.number >= 1 && menuTarget_.number <= 12; }

    AppState& state_;
    MemoryCommands& memory_;
    KeyMenuWidget& keyMenu_;
    MenuTarget menuTarget_;
    int profile_ = 0;
    std::array<ImagePair, 12> keyLabels_{};
    std::array<ImagePair, ComboKeyCount> comboKeys_{};
};

} // namespace vkm

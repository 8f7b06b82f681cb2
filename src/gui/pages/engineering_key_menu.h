#pragma once

#include "gui/pages/settings_panel.h"
#include "shell/menu_placement.h"

class QPushButton;

namespace vkm {

class KeyMenuWidget;
struct MenuEntry;

// The key menu over the engineering page's grid buttons (btn_Key101..btn_Key312 and btn_ComboKey001..009):
// opens the menu in its grid form above the button clicked and stores the chosen function for that button
// or combination-key slot, with the grid's left-button rule (office mode only).
class EngineeringKeyMenu : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringKeyMenu(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory, KeyMenuWidget& keyMenu,
                       QWidget* gridArea);

    // Opens the menu for `button` when it is clicked.
    void addButton(QPushButton* button);

signals:
    // A button's function changed: the grids show the names again.
    void codesChanged();
    void menusHideRequested();

private:
    void open(QPushButton* button);
    void entryChosen(const MenuEntry& entry);
    void macroChosen(int record);
    void scriptChosen(int item);
    void assign(const QString& code);
    bool menuIsOurs() const;

    KeyMenuWidget& keyMenu_;
    QWidget* gridArea_; // the tab control the grid groups sit in
    MenuTarget target_;
};

} // namespace vkm

#pragma once

#include "gui/pages/settings_panel.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace vkm {

// The "Fire Key Setting" group of the engineering page's "Gun Confirm" tab: the fire macro script codes
// of "Fire Macro.bin" as a list, the choices a new code is built from, and the buttons that add a code
// or delete the selected one. Every change rewrites the whole file at once.
class EngineeringScriptGroup : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringScriptGroup(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory,
                           int captionLanguage);

    QWidget* createGroup(QWidget* tab);
    void refresh();

private:
    void addClicked();
    void deleteClicked();
    void itemChosen(int item);
    void saveFile();
    void showList(int selected);

    int captionLanguage_;
    QListWidget* list_ = nullptr;     // LB_ScriptName
    QComboBox* keepLeft_ = nullptr;   // cb_SOSLB
    QComboBox* startIndex_ = nullptr; // cb_SOSStartIndex
    QComboBox* number_ = nullptr;     // cb_SOSNumber
};

} // namespace vkm

#pragma once

#include "gui/pages/settings_panel.h"
#include "settings/combo_functions.h"

#include <array>

class QCheckBox;
class QComboBox;

namespace vkm {

// The combo functions on the engineering page: the LED-mode step, the office/game switch and the fire
// macro keys' share in it (Operator tab), and the combo-enable masks of the buttons (Gun Confirm tab).
// They change the same bytes through the same model as the main page's combo toggles.
class EngineeringComboGroup : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringComboGroup(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory,
                          int captionLanguage);

    QWidget* createFunctionGroup(QWidget* tab);
    QWidget* createEnableGroup(QWidget* tab);
    void refresh();

signals:
    // Button codes changed: the key grids show their new names.
    void codesChanged();

private:
    ComboFunctions functions() const;
    void changeFunctions(const std::function<WriteResult(ComboFunctions&)>& change);
    void maskChosen();

    int captionLanguage_;
    QComboBox* ledModeStep_ = nullptr;                         // cb_ChangeLEDModeFun
    QComboBox* profileSwitch_ = nullptr;                       // cb_ChangeFireFun
    QCheckBox* fireMacroKeys_ = nullptr;                       // cb_IsGunFireMode
    std::array<QComboBox*, ComboMaskButtonCount + 1> masks_{}; // the six buttons, then the fire macro keys
};

} // namespace vkm

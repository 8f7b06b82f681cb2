#pragma once

#include "gui/pages/settings_panel.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace vkm {

// The profiles on the engineering page: the button effect, the colour of each profile and the current
// profile with its colour (Operator tab), and the "Profile Setting" flags and offset that the profile
// switch codes carry (Gun Confirm tab). Profile colours go through the same Lighting model as the lighting
// page, so both show the same codes.
class EngineeringProfileGroup : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringProfileGroup(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory,
                            int captionLanguage);

    QWidget* createColourGroup(QWidget* tab);
    QWidget* createSettingGroup(QWidget* tab);
    void refresh();

signals:
    // Button codes changed: the key grids show their new names.
    void codesChanged();

private:
    void profileColourChosen(int profile, int item);
    void switchSettingEdited();
    void buttonEffectChosen(int item);
    void currentProfileChosen();

    int captionLanguage_;
    QComboBox* buttonEffect_ = nullptr;          // cb_BtnEFT
    QFormLayout* colourForm_ = nullptr;          // hides the profile colour rows of sync LEDs
    std::array<QComboBox*, 3> profileColours_{}; // cb_Profile1Color..cb_Profile3Color
    QComboBox* currentProfile_ = nullptr;        // cb_Profile
    QComboBox* currentColour_ = nullptr;         // cb_ProfileColor
    std::array<QCheckBox*, 3> switchFlags_{};    // cb_RTZ, cb_AXY, cb_CC
    QLineEdit* switchOffset_ = nullptr;          // edt_OffSet
};

} // namespace vkm

#pragma once

#include "gui/pages/settings_panel.h"
#include "settings/lighting.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace vkm {

// The lighting groups of the engineering page's "Advanced" tab: the LED type and count ("LED Setting") and
// the breathing fields ("LED Breath"), over the same Lighting model as the lighting page.
class EngineeringLightingGroup : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringLightingGroup(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory,
                             int captionLanguage);

    QWidget* createSettingGroup(QWidget* tab);
    QWidget* createBreathGroup(QWidget* tab);
    void refresh();
    // The LED type can be changed only while the page is unlocked.
    void setTypeSelectable(bool selectable);

signals:
    // A new LED type: the built-in defaults for it are restored and the mouse restarts.
    void ledTypeChosen(LedType type);

private:
    Lighting lighting() const { return Lighting(target()); }
    void breathingEdited(int field);

    int captionLanguage_;
    QLabel* typeLabel_ = nullptr;           // lbl_LEDMode
    QComboBox* type_ = nullptr;             // cb_LEDMode
    QComboBox* count_ = nullptr;            // cb_LEDNum
    std::array<QLineEdit*, 5> breathing_{}; // edt_Lower, edt_Upper, edt_LowerTime, edt_UpperTime, edt_StepTime
};

} // namespace vkm

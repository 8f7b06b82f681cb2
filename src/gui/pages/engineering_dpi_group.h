#pragma once

#include "gui/pages/settings_panel.h"
#include "settings/dpi_levels.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace vkm {

// The DPI groups of the engineering page's "Operator" tab: the number of levels, the current level and each
// level's value ("CPI"), and each level's indicator colour as three decimal fields ("CPI Color"), over the
// same DpiLevels model as the advanced page, and the AIM keys' step.
class EngineeringDpiGroup : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringDpiGroup(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory, int captionLanguage);

    QWidget* createLevelGroup(QWidget* tab);
    QWidget* createColourGroup(QWidget* tab);
    void refresh();

private:
    DpiLevels levels() const { return DpiLevels(target()); }
    void colourEdited(int level, int component);
    void aimStepChosen(int item);
    int currentProfile() const;

    int captionLanguage_;
    QComboBox* count_ = nullptr;   // cb_CPISteps
    QComboBox* current_ = nullptr; // cb_CurrentCPI
    QComboBox* aim_ = nullptr;     // cb_AIM: the AIM keys' DPI step
    std::array<QComboBox*, dpi::MaxLevels> values_{};
    std::array<std::array<QLineEdit*, 3>, dpi::MaxLevels> colours_{}; // edt_CPI<k>R, G, B
};

} // namespace vkm

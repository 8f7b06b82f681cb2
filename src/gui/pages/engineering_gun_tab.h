#pragma once

#include "gui/pages/settings_panel.h"
#include "settings/recoil_offsets.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace vkm {

class EngineeringComboGroup;
class EngineeringProfileGroup;
class EngineeringScriptGroup;

// The engineering page's "Gun Confirm" tab: the fire macro script list, the combo-enable masks, the nine
// combination-key slots, the profile switch settings and the ten recoil X/Y offsets. The combo and
// profile groups belong to panels that the Operator tab refreshes.
class EngineeringGunTab : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringGunTab(QWidget* page, QWidget* tab, PageFrame& frame, AppState& state, MemoryCommands& memory,
                      int captionLanguage, EngineeringComboGroup& combo, EngineeringProfileGroup& profiles);

    void refresh();
    const std::array<QPushButton*, 9>& comboKeyButtons() const { return comboKeys_; }

private:
    QWidget* createOffsetGroup(QWidget* tab);
    QWidget* createComboGroup(QWidget* tab);
    void offsetEdited(recoil_offsets::Axis axis, int k);
    QLineEdit* offsetField(recoil_offsets::Axis axis, int k) const;

    int captionLanguage_;
    EngineeringScriptGroup* scripts_ = nullptr;
    std::array<QLineEdit*, 2 * recoil_offsets::Count> offsets_{}; // X 1..10, then Y 1..10
    std::array<QPushButton*, 9> comboKeys_{};
};

} // namespace vkm

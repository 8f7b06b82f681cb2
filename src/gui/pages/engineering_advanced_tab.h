#pragma once

#include "gui/pages/settings_panel.h"

#include <vector>

class QComboBox;
class QLineEdit;

namespace vkm {

class EngineeringFieldEdits;
class EngineeringLightingGroup;
struct DeviceOption;

// The engineering page's "Advanced" tab: the option bits of Vendor bytes 4..8 by controller register, the
// sensor registers and LED initial values, and direct access to the controller's data memory.
class EngineeringAdvancedTab : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringAdvancedTab(QWidget* page, QWidget* tab, PageFrame& frame, AppState& state, MemoryCommands& memory,
                           int captionLanguage);

    void refresh();
    EngineeringLightingGroup& lighting() { return *lighting_; }

signals:
    // An option selector was changed by the user (the LED package decides which grid keys exist).
    void optionChosen();

private:
    QWidget* createOptionGroup(QWidget* tab, std::uint8_t byte);
    QWidget* createRegisterGroup(QWidget* tab);
    QWidget* createLedInitGroup(QWidget* tab);
    QWidget* createDataMemoryGroup(QWidget* tab);
    void readDataMemory();
    void writeDataMemory();
    void writeChangedDataMemory();

    EngineeringFieldEdits* fields_ = nullptr;
    EngineeringLightingGroup* lighting_ = nullptr;
    std::vector<std::pair<const DeviceOption*, QComboBox*>> options_;
    QLineEdit* address_ = nullptr; // edt_XDataAddr
    QLineEdit* value_ = nullptr;   // edt_XDataValue
};

} // namespace vkm

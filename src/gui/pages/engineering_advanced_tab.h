#pragma once

#include "gui/pages/settings_panel.h"

#include <vector>

class QComboBox;
class QLineEdit;

namespace vkm {

class EngineeringFieldEdits;
struct DeviceOption;

// The engineering page's "Advanced" tab: the option bits of Vendor bytes 4..8 by controller register, the
// sensor registers and LED initial values, and direct access to the controller's data memory.
class EngineeringAdvancedTab : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringAdvancedTab(QWidget* page, QWidget* tab, PageContext& context);

    void refresh();

private:
    QWidget* createOptionGroup(QWidget* tab, std::uint8_t byte);
    QWidget* createRegisterGroup(QWidget* tab);
    QWidget* createLedInitGroup(QWidget* tab);
    QWidget* createDataMemoryGroup(QWidget* tab);
    void readDataMemory();
    void writeDataMemory();
    void writeChangedDataMemory();

    EngineeringFieldEdits* fields_ = nullptr;
    std::vector<std::pair<const DeviceOption*, QComboBox*>> options_;
    QLineEdit* address_ = nullptr; // edt_XDataAddr
    QLineEdit* value_ = nullptr;   // edt_XDataValue
};

} // namespace vkm

#pragma once

#include "gui/pages/settings_panel.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace vkm {

class EngineeringComboGroup;
class EngineeringDpiGroup;
class EngineeringFieldEdits;
class EngineeringLedGroups;
class EngineeringProfileGroup;
class ReportRate;

// The engineering page's "Operator" tab: the USB identifiers and device text, the identity codes, the report
// rate and sensor rotation, the three fire keys, the DPI levels, the lighting modes and colours, the
// profiles and combo functions, and the key grids of the three profiles. The selectors change the same
// bytes through the same models as the main pages. The combo and profile panels also lay out groups of the
// "Gun Confirm" tab.
class EngineeringOperatorTab : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringOperatorTab(QWidget* page, QWidget* tab, PageFrame& frame, AppState& state, MemoryCommands& memory,
                           int captionLanguage);
    ~EngineeringOperatorTab() override;

    void refresh();
    // The key grid buttons, profile by profile.
    std::vector<QPushButton*> keyButtons() const;
    EngineeringComboGroup& combo() { return *combo_; }
    EngineeringProfileGroup& profiles() { return *profiles_; }

signals:
    // A new report rate: the mouse takes it up only after a restart.
    void restartNeeded();
    // Button codes changed here: the page shows their new names.
    void codesChanged();

private:
    struct FireRow {
        QComboBox* count = nullptr;     // cb_Fire<n>Count: repeat 1..15
        QLineEdit* time = nullptr;      // edt_Fire<n>Time: delay 0..4094 ms
        QCheckBox* continues = nullptr; // cb_Fire<n>Continue
    };

    QWidget* createIdentityGroup(QWidget* tab);
    QWidget* createReportGroup(QWidget* tab);
    QWidget* createTestGroup(QWidget* tab);
    QWidget* createFireGroup(QWidget* tab);
    QWidget* createKeyGrid(QWidget* tab, int profile);
    QString caption(int id) const;
    void rateChosen(int choice);
    void fireKeyEdited(int n);
    void showFireKeys();
    void showKeyGrids();

    int captionLanguage_;
    EngineeringFieldEdits* fields_ = nullptr;
    EngineeringDpiGroup* dpi_ = nullptr;
    EngineeringLedGroups* led_ = nullptr;
    EngineeringComboGroup* combo_ = nullptr;
    EngineeringProfileGroup* profiles_ = nullptr;
    QComboBox* rate_ = nullptr;
    QComboBox* rotation_ = nullptr;
    std::array<FireRow, 3> fireRows_{};
    std::array<std::array<QPushButton*, 12>, 3> keys_{};
    std::unique_ptr<ReportRate> rateModel_;
};

} // namespace vkm

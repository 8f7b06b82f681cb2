#pragma once

#include "gui/pages/settings_panel.h"

#include <array>

class QLabel;
class QLineEdit;

namespace vkm {

class CaptionLabel;
class FireKeys;

// The three fire keys of the advanced page: repeat and delay fields with their corrections, and the continue
// toggle. Every change stores the fire key in the identity block and in every button carrying it.
class FireKeyPanel : public SettingsPanel {
    Q_OBJECT
public:
    FireKeyPanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory);

    void applyLayoutAndLanguage();
    // The fields from the buttons of profile 0..2 named after each fire key (the settings as kept otherwise).
    void refresh(int profile);

private:
    struct Row {
        QLabel* title = nullptr;         // lbl_Fire<n>Title: "Fire Key<n>"
        QLabel* repeatCaption = nullptr; // lbl_Fire<n>Repeat
        QLabel* delayCaption = nullptr;  // lbl_Fire<n>Delay
        QLineEdit* repeat = nullptr;     // Edt_Repeat<n>
        QLineEdit* delay = nullptr;      // Edt_DelayTime<n>
        QLabel* check = nullptr;         // Img_Fire<n>Continue
        CaptionLabel* toggle = nullptr;  // lbl_Fire<n>Continue
    };

    void createRow(int n);
    void repeatEdited(int n, bool leavingField);
    void delayEdited(int n);
    void toggleContinue(int n);
    void storeTiming(int n, int repeat, int delay);
    void store(int n, const std::function<WriteResult(FireKeys&)>& change);
    void showRow(int n);

    std::array<Row, 3> rows_{};
};

} // namespace vkm

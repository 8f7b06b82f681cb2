#pragma once

#include "gui/colour_swatch.h"
#include "gui/pages/settings_panel.h"
#include "gui/pages/step_row.h"

#include <array>

class QRadioButton;

namespace vkm {

// The DPI rows of the advanced page: per level its label (turns the level on or off), its check image (the
// current level), its 12-step value bar with the value text, and its colour swatch; below them the AIM bar.
class DpiPanel : public SettingsPanel {
    Q_OBJECT
public:
    DpiPanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory);

    void applyLayoutAndLanguage();
    // Every row from the image; the AIM bar from the AIM keys of profile 0..2.
    void refresh(int profile);
    // The AIM bar from the AIM keys of profile 0..2.
    void refreshAimStep(int profile);
    // The level (0-based) the mouse reports after its own DPI button was pressed.
    void showReportedLevel(int level);

private:
    struct Level {
        CaptionLabel* label = nullptr;  // lbl_DPI<n>
        CaptionLabel* check = nullptr;  // Img_DPI<n>
        QRadioButton* radio = nullptr;  // rb_DPI<n>
        StepRow* bar = nullptr;         // Img_DPI<n>_1..12
        QLabel* value = nullptr;        // lbl_DPI<n>Value
        QLabel* frame = nullptr;        // Img_DPI<n>Col
        ColourSwatch* swatch = nullptr; // cs_DPI<n>Col
        CaptionLabel* colour = nullptr; // lbl_DPI<n>Col
    };

    void createLevel(int n);
    void toggleLevel(int n);
    void chooseCurrentLevel(int n);
    void chooseValue(int n, int step);
    void chooseColour(int n);
    void chooseAimStep(int step);
    void showLevels();
    void showCurrent(int n);
    void showValue(int n);
    void showColour(int n);
    void showAimStep(int step);
    QString stepText(int step) const;

    std::array<Level, 8> levels_{};
    QLabel* aimTitle_ = nullptr; // lbl_AIMDPI
    StepRow* aimBar_ = nullptr;  // Img_AIMDPI_1..12
    QLabel* aimValue_ = nullptr; // lbl_AIMDPIValue
    QLabel* title_ = nullptr;    // lbl_DPITitle
};

} // namespace vkm

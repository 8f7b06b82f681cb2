#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "gui/colour_swatch.h"
#include "gui/image_pair.h"
#include "gui/pages/page.h"
#include "gui/pages/panel_titles.h"
#include "settings/lighting.h"

#include <array>

namespace vkm {

// Page 3, the lighting panel: the modes the LED type offers as option labels (lbl_LED1..6 over
// Img_LED1..6), the speed bar of ten segments (Img_Fall1..10) and the ten basic colours (swatches
// cs_Col1..10 in their frames, chosen with the colour dialog through lbl_Col1..10). Every click is written
// to the mouse at once.
class LightingPage : public Page {
    Q_OBJECT
public:
    LightingPage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent);

    void refreshFromImage() override;

protected:
    void applyOwnLayoutAndLanguage() override;

private:
    struct ColourPlate {
        QLabel* frame = nullptr;        // Img_Col<c>: the frame picture
        ColourSwatch* swatch = nullptr; // cs_Col<c>: the colour
        CaptionLabel* label = nullptr;  // lbl_Col<c>: the click target over both
    };

    Lighting lighting();
    // Runs `write` as one exchange unless another runs or writes are suppressed, then shows the result.
    void writeAndShow(const std::function<WriteResult(Lighting&)>& change);
    void modeClicked(int mode);
    void speedSegmentClicked(int segment);
    void colourClicked(int colour);
    void showModes();
    void showSpeed();
    void showColours();

    AppState& state_;
    MemoryCommands& memory_;
    int captionLanguage_;
    std::array<ImagePair, lighting::ModeCount> modes_{};
    std::array<CaptionLabel*, lighting::SpeedSegments> speed_{};
    std::array<ColourPlate, lighting::ColourCount> colours_{};
    PanelTitles panelTitles_{
        this, {{"lbl_LEDModeTitle", "Str966", "P3", {20, 1}}, {"lbl_LEDSpeedTitle", "Str967", "P3", {332, 1}}}};
};

} // namespace vkm

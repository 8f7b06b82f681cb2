#pragma once

#include "gui/colour_swatch.h"
#include "gui/pages/settings_panel.h"
#include "settings/lighting.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vkm {

// The lighting groups of the engineering page's "Operator" tab: the active mode ("LED Setting"), the modes
// offered ("LED Mode Select") and the ten basic colours as decimal red, green and blue fields ("LED Color"),
// over the same Lighting model as the lighting page.
class EngineeringLedGroups : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringLedGroups(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory, int captionLanguage);

    QWidget* createModeGroup(QWidget* tab);
    QWidget* createModeSelectGroup(QWidget* tab);
    QWidget* createColourGroup(QWidget* tab);
    void refresh();

private:
    Lighting lighting() const { return Lighting(target()); }
    QString caption(int id) const;
    void modeChosen(int item);
    void modeTicked(int mode, bool ticked);
    void colourEdited(int colour, int component);
    void showModes();
    void showColour(int colour);

    int captionLanguage_;
    QComboBox* activeMode_ = nullptr;                                        // cb_BreMode
    std::array<QCheckBox*, lighting::ModeCount> modes_{};                    // cb_Mode0..cb_Mode5
    std::array<std::array<QLineEdit*, 3>, lighting::ColourCount> colours_{}; // edt_Col<n>R/G/B
    std::array<ColourSwatch*, lighting::ColourCount> swatches_{};            // cs_EngineeringCol<n>
};

} // namespace vkm

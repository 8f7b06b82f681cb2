#pragma once

#include "gui/pages/settings_panel.h"
#include "gui/pages/step_row.h"
#include "settings/pointer_settings.h"
#include "settings/pointer_store.h"
#include "shell/layout_ini.h"

#include <array>

class QCheckBox;

namespace vkm {

// The desktop pointer rows of the advanced page: speed, acceleration, double-click time, wheel lines and one
// screen per notch. Every click stores the values and applies them where the desktop allows; the hint below
// the rows names what could not reach the desktop.
class PointerPanel : public SettingsPanel {
    Q_OBJECT
public:
    PointerPanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory);

    void applyLayoutAndLanguage();
    // The values from the store (kept as they are when there is none), shown and applied to the editor.
    void refresh();

private:
    struct Bar {
        QLabel* title = nullptr;
        StepRow* row = nullptr;
        std::array<QLabel*, pointer::StepCount> numbers{};
    };
    struct Toggle {
        QLabel* image = nullptr;
        CaptionLabel* caption = nullptr;
        QCheckBox* box = nullptr;
    };

    Bar createBar(const QString& stem);
    Toggle createToggle(const QString& stem);
    void placeBar(const Bar& bar, QPoint at, const QFont& font, const RgbColor& text, const QString& title);
    void placeToggle(const Toggle& toggle, QPoint at, const QFont& font, const RgbColor& textColour,
                     const QString& text);
    void changed();
    void show();

    PointerSettings settings_;
    PointerStore store_;
    QLabel* title_ = nullptr; // lbl_PointerTitle
    QLabel* hint_ = nullptr;  // lbl_PointerHint
    Bar speed_, doubleClick_, wheel_;
    Toggle acceleration_, oneScreen_;
};

} // namespace vkm

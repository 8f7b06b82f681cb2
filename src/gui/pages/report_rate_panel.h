#pragma once

#include "gui/pages/settings_panel.h"
#include "settings/report_rate.h"

#include <array>
#include <memory>

class QLabel;
class QRadioButton;

namespace vkm {

class CaptionLabel;

// The four report-rate choices of the advanced page. A choice writes Vendor byte 4; a rate that differs from
// the last one known asks the host to restart the mouse, which then is read back.
class ReportRatePanel : public SettingsPanel {
    Q_OBJECT
public:
    ReportRatePanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory);
    ~ReportRatePanel() override;

    void applyLayoutAndLanguage();
    // The choice from the image just read; the rate last known starts again from it.
    void refresh();

signals:
    void restartNeeded();

private:
    struct Choice {
        QLabel* image = nullptr;         // Img_Rep<k>
        CaptionLabel* caption = nullptr; // lbl_Rep<k>
        QRadioButton* radio = nullptr;   // rb_Rep<k>
    };

    void choose(int choice);
    void showChoice(int choice);

    std::array<Choice, 4> choices_{};
    QLabel* title_ = nullptr; // lbl_RepTitle
    std::unique_ptr<ReportRate> rate_;
};

} // namespace vkm

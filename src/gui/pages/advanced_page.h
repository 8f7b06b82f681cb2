#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "gui/pages/page.h"

namespace vkm {

class DpiPanel;
class FireKeyPanel;
class PointerPanel;
class ReportRatePanel;

// Page 2: the DPI levels and the AIM bar, the three fire keys, the report rate and the desktop pointer.
class AdvancedPage : public Page {
    Q_OBJECT
public:
    AdvancedPage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent);

    void refreshFromImage() override;
    void pageShown() override;
    // The mouse's own DPI button moved the level (0-based).
    void showReportedDpiLevel(int level);

protected:
    void applyOwnLayoutAndLanguage() override;

private:
    int currentProfile() const;
    void restartMouse();

    AppState& state_;
    MemoryCommands& memory_;
    DpiPanel* dpi_;
    FireKeyPanel* fireKeys_;
    ReportRatePanel* reportRate_;
    PointerPanel* pointer_;
};

} // namespace vkm

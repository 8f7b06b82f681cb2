#include "gui/pages/advanced_page.h"

#include "gui/pages/dpi_panel.h"
#include "gui/pages/fire_key_panel.h"
#include "gui/pages/pointer_panel.h"
#include "gui/pages/report_rate_panel.h"
#include "shell/page_navigation.h"

namespace vkm {

AdvancedPage::AdvancedPage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent)
    : Page(PageGroup::Advanced, frame, parent), state_(state), memory_(memory),
      dpi_(new DpiPanel(this, frame, state, memory)), fireKeys_(new FireKeyPanel(this, frame, state, memory)),
      reportRate_(new ReportRatePanel(this, frame, state, memory)),
      pointer_(new PointerPanel(this, frame, state, memory))
{
    for (SettingsPanel* panel : std::initializer_list<SettingsPanel*>{dpi_, fireKeys_, reportRate_, pointer_})
        connect(panel, &SettingsPanel::resultReady, this, &Page::resultReady);
    connect(reportRate_, &ReportRatePanel::restartNeeded, this, &AdvancedPage::restartMouse);
    // The engineering page changes the same levels and keys through the same models.
    refreshOn(settingSections());
}

void AdvancedPage::showReportedDpiLevel(int level)
{
    dpi_->showReportedLevel(level);
}

void AdvancedPage::applyOwnLayoutAndLanguage()
{
    dpi_->applyLayoutAndLanguage();
    fireKeys_->applyLayoutAndLanguage();
    reportRate_->applyLayoutAndLanguage();
    pointer_->applyLayoutAndLanguage();
}

void AdvancedPage::refreshFromImage()
{
    dpi_->refresh(currentProfile());
    fireKeys_->refresh(currentProfile());
    reportRate_->refresh();
}

void AdvancedPage::pageShown()
{
    // The desktop's pointer settings are no part of the image: read at each visit, so that changes made outside
    // the program meanwhile are picked up.
    pointer_->refresh();
}

int AdvancedPage::currentProfile() const
{
    const int profile = state_.copies.user[0] & 0x0F;
    return profile <= 2 ? profile : 0;
}

void AdvancedPage::restartMouse()
{
    // The mouse takes up a new report rate only after a restart; the host reads it back afterwards.
    MemoryCommands& memory = memory_;
    emit wholeImageOperationRequested([&memory](const WriteCallbacks& callbacks) {
        vkm::restartMouse(memory, callbacks);
        return WriteResult::ok();
    });
}

} // namespace vkm

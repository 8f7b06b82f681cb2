#include "gui/pages/advanced_page.h"

#include "gui/pages/dpi_panel.h"
#include "gui/pages/fire_key_panel.h"
#include "gui/pages/pointer_panel.h"
#include "gui/pages/report_rate_panel.h"
#include "shell/page_navigation.h"

namespace vkm {

AdvancedPage::AdvancedPage(PageContext& context, QWidget* parent)
    : Page(PageGroup::Advanced, context, parent), dpi_(new DpiPanel(this, context)),
      fireKeys_(new FireKeyPanel(this, context)), reportRate_(new ReportRatePanel(this, context)),
      pointer_(new PointerPanel(this, context))
{
    for (SettingsPanel* panel : std::initializer_list<SettingsPanel*>{dpi_, fireKeys_, reportRate_, pointer_})
        connect(panel, &SettingsPanel::resultReady, this, &Page::resultReady);
    connect(reportRate_, &ReportRatePanel::restartNeeded, this, &AdvancedPage::restartMouse);
    // The engineering page changes the same levels and keys through the same models, and the mouse's own
    // DPI button moves its level.
    refreshOn(settingSections());
    connect(&context.session, &MouseSession::dpiLevelReported, dpi_, &DpiPanel::showReportedLevel);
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
    pointer_->refresh(); // changes made outside the program meanwhile are picked up
}

int AdvancedPage::currentProfile() const
{
    const int profile = context().state.copies.user[0] & 0x0F;
    return profile <= 2 ? profile : 0;
}

void AdvancedPage::restartMouse()
{
    // The mouse takes up a new report rate only after a restart; the host reads it back afterwards.
    MemoryCommands& memory = context().memory;
    emit wholeImageOperationRequested([&memory](const WriteCallbacks& callbacks) {
        vkm::restartMouse(memory, callbacks);
        return WriteResult::ok();
    });
}

} // namespace vkm

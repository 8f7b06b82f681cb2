// The fire page's way in (the key menu's fire macro entry, the macro page's fire macro button) and back.
#include "gui/main_window.h"
#include "gui/pages/button_page.h"
#include "gui/pages/fire_macro_page.h"
#include "gui/pages/lighting_page.h"
#include "gui/pages/macro_page.h"
#include "shell/page_navigation.h"

namespace vkm {

void MainWindow::connectFirePage()
{
    auto* firePage = static_cast<FireMacroPage*>(pages_[FirePage - 1]);
    connect(firePage, &FireMacroPage::closed, this, &MainWindow::closeFirePage);
    connect(buttonPage_, &ButtonPage::firePageRequested, this, [this](int profile, int button) {
        openFirePage({profile, button, KeyPage});
    });
    for (Page* page : pages_)
        if (auto* macroPage = qobject_cast<MacroPage*>(page))
            connect(macroPage, &MacroPage::firePageRequested, this, [this, group = page->group()] {
                openFirePage({buttonPage_->shownProfile(), -1, group});
            });
}

void MainWindow::openFirePage(const FireOpening& opening)
{
    hideMenus();
    auto* firePage = static_cast<FireMacroPage*>(pages_[FirePage - 1]);
    firePage->openFor(opening);
    showPage(FirePage);
    firePage->showPicture();
}

void MainWindow::closeFirePage(const FireOpening& opening, const QString& caption)
{
    // The record colours chosen on the fire page are the lighting page's colours too.
    for (Page* page : pages_)
        if (auto* lightingPage = qobject_cast<LightingPage*>(page))
            lightingPage->refreshFromImage();
    if (opening.returnGroup != KeyPage) {
        showPage(opening.returnGroup);
        pages_[opening.returnGroup - 1]->showPicture();
        return;
    }
    showProfilePage(opening.profile);
    if (!caption.isEmpty())
        buttonPage_->showKeyCaption(opening.button, caption);
}

} // namespace vkm

// The fire page's way in (the key menu's fire macro entry, the macro page's fire macro button) and back.
#include "gui/main_window.h"
#include "gui/page_host.h"
#include "gui/pages/button_page.h"
#include "gui/pages/fire_macro_page.h"
#include "shell/page_navigation.h"

namespace vkm {

void MainWindow::openFirePage(const FireOpening& opening)
{
    hideMenus();
    FireOpening forProfile = opening;
    if (forProfile.profile < 0) // opened without a key: for the profile the key page shows
        forProfile.profile = pages_->keyPage()->shownProfile();
    static_cast<FireMacroPage*>(pages_->page(PageGroup::Fire))->openFor(forProfile);
    showPage(PageGroup::Fire);
}

void MainWindow::closeFirePage(const FireOpening& opening, const QString& caption)
{
    if (opening.returnGroup != PageGroup::Keys) {
        showPage(opening.returnGroup);
        return;
    }
    showProfilePage(opening.profile);
    if (!caption.isEmpty())
        pages_->keyPage()->showKeyCaption(opening.button, caption);
}

} // namespace vkm

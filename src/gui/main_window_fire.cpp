// The fire page's way in (the key menu's fire macro entry, the macro page's fire macro button) and back.
#include "gui/main_window.h"
#include "gui/pages/button_page.h"
#include "gui/pages/fire_macro_page.h"
#include "gui/pages/macro_page.h"
#include "shell/page_navigation.h"

namespace vkm {

void MainWindow::connectFirePageWays(Page* page)
{
    if (auto* firePage = qobject_cast<FireMacroPage*>(page))
        connect(firePage, &FireMacroPage::closed, this, &MainWindow::closeFirePage);
    if (auto* keys = qobject_cast<ButtonPage*>(page))
        connect(keys, &ButtonPage::firePageRequested, this, [this](int profile, int button) {
            openFirePage({profile, button, KeyPage});
        });
    if (auto* macroPage = qobject_cast<MacroPage*>(page))
        connect(macroPage, &MacroPage::firePageRequested, this, [this, group = page->group()] {
            openFirePage({buttonPage()->shownProfile(), -1, group});
        });
}

void MainWindow::openFirePage(const FireOpening& opening)
{
    hideMenus();
    static_cast<FireMacroPage*>(page(FirePage))->openFor(opening);
    showPage(FirePage);
}

void MainWindow::closeFirePage(const FireOpening& opening, const QString& caption)
{
    if (opening.returnGroup != KeyPage) {
        showPage(opening.returnGroup);
        return;
    }
    showProfilePage(opening.profile);
    if (!caption.isEmpty())
        buttonPage()->showKeyCaption(opening.button, caption);
}

} // namespace vkm

#include "gui/main_window.h"

#include "gui/pages/engineering_page.h"
#include "gui/skin.h"
#include "shell/page_navigation.h"

#include <QShortcut>

namespace vkm {

namespace {
constexpr int EngineeringSelection = 8; // rb_8
} // namespace

Page* MainWindow::createEngineeringPage()
{
    auto* page = new EngineeringFieldsPage(*context_, *keyMenu_, this);
    connect(page, &EngineeringFieldsPage::pageButtonClicked, this, &MainWindow::barButtonClicked);
    return page;
}

void MainWindow::createEngineeringShortcut()
{
    // The shipped layouts hide the Engineer buttons; the page is reached from the keyboard instead.
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E")), this);
    shortcut->setObjectName(QStringLiteral("EngineeringShortcut"));
    connect(shortcut, &QShortcut::activated, this, &MainWindow::openEngineeringPage);
}

void MainWindow::openEngineeringPage()
{
    if (exchange_.busy() || refusedWithoutMouse() || state_.noDevice)
        return;
    hideMenus();
    showChosenPageButton({});
    checkSelection(EngineeringSelection);
    showPage(EngineeringPage);
    page(EngineeringPage)->pageShown();
}

void MainWindow::fitWindowToPage(int group)
{
    const QSize wanted = group == EngineeringPage ? EngineeringFieldsPage::PageSize : ordinarySize_;
    if (wanted.isEmpty() || size() == wanted)
        return;
    setFixedSize(wanted);
    if (group == EngineeringPage) {
        clearMask();
        return;
    }
    const QString name = QStringLiteral("L1_BackGround");
    maskMaroonPixels(this, name, compactSkinPicture(name));
}

} // namespace vkm

#include "gui/main_window.h"

#include "gui/pages/engineering_page.h"
#include "gui/skin.h"
#include "gui/window_operations.h"
#include "shell/page_navigation.h"

#include <QShortcut>

namespace vkm {

namespace {
// The hint line of the ordinary pages: near the window's bottom edge.
constexpr int OrdinaryHintX = 30;
constexpr int OrdinaryHintRise = 30;
constexpr int OrdinaryHintWidth = 600;
constexpr int OrdinaryHintHeight = 20;
} // namespace

void MainWindow::createEngineeringShortcut()
{
    // The shipped layouts hide the Engineer buttons; the page is reached from the keyboard instead.
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E")), this);
    shortcut->setObjectName(QStringLiteral("EngineeringShortcut"));
    connect(shortcut, &QShortcut::activated, this, &MainWindow::openEngineeringPage);
}

void MainWindow::openEngineeringPage()
{
    if (session_.exchange().busy() || operations_->refusedWithoutMouse() || state_.noDevice)
        return;
    hideMenus();
    showChosenPageButton({});
    navigation_.select(*pageSelectionOfGroup(PageGroup::Engineering));
    showPage(PageGroup::Engineering);
}

void MainWindow::openEngineeringPageOnceMouseShown()
{
    // Queued: the read-back that shows the mouse still holds its exchange when it says so.
    connect(&session_, &MouseSession::mouseShown, this, &MainWindow::openEngineeringPage,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void MainWindow::placeHintLine(PageGroup group)
{
    if (group == PageGroup::Engineering)
        hintLabel_->setGeometry(EngineeringFieldsPage::HintLine);
    else
        hintLabel_->setGeometry(OrdinaryHintX, ordinarySize_.height() - OrdinaryHintRise, OrdinaryHintWidth,
                                OrdinaryHintHeight);
}

void MainWindow::fitWindowToPage(PageGroup group)
{
    placeHintLine(group);
    const QSize wanted = group == PageGroup::Engineering ? EngineeringFieldsPage::PageSize : ordinarySize_;
    if (wanted.isEmpty() || size() == wanted)
        return;
    setFixedSize(wanted);
    if (group == PageGroup::Engineering) {
        clearMask();
        return;
    }
    const QString name = QStringLiteral("L1_BackGround");
    maskMaroonPixels(this, name, compactSkinPicture(name));
}

} // namespace vkm

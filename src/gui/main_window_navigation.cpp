// Page navigation: the page buttons, the engineering page's way in, and which page is shown.
#include "gui/main_window.h"
#include "gui/page_host.h"
#include "gui/pages/button_page.h"
#include "gui/window_frame.h"
#include "gui/window_layout.h"
#include "gui/window_operations.h"
#include "image/key_code_settings.h"
#include "shell/page_navigation.h"

#include <optional>

namespace vkm {

// The press is decided from the device handles, the missing-device flag and write suppression;
// only a missing device gets a message, and a busy exchange stops even an allowed press without
// one.
bool MainWindow::pageButtonProceeds(bool profileModeButton)
{
    const PagePress press =
        pageButtonPress({session_.hasDeviceHandles(), state_.noDevice, state_.writeSuppressed}, profileModeButton);
    if (press == PagePress::ShowDeviceMissing)
        operations_->showResult(WriteResult::refusedWithKey(NoDeviceMessageKey));
    return press == PagePress::Proceed && !session_.exchange().busy();
}

void MainWindow::profileModeClicked(ProfileMode mode)
{
    if (!pageButtonProceeds(true))
        return;
    std::optional<SessionExchange::Scope> exchange(std::in_place, session_.exchange()); // ends before the result shows
    const PageSelection& selection = pageSelectionOfMode(mode);
    // Pages stay blocked until the switch has been sent and the key page shown.
    pages_->setBlocked(true);
    pages_->showChosenPageButton({});
    state_.noDevice = false;
    navigation_.select(selection);

    ProfileModeInputs inputs;
    inputs.gunDriveEnabled = layout_->org().gunDisplay;
    inputs.comboEightEnabled = layout_->section().enabled(QStringLiteral("ComboKey8"));
    inputs.buttonEffectItem = buttonEffectItemOf(state_.copies.user[3]);
    // The high nibble of the first user byte, with 0x0F treated apart: 0xF3 gives
    // AssignedColourItem, 0x23 gives item 2.
    const int colour = state_.copies.user[0] >> 4;
    inputs.profileColourItem = colour == 0x0F ? AssignedColourItem : colour;
    // The key page is shown whether or not the switch was sent; the outcome is reported only after
    // the exchange scope ends.
    const bool sent = session_.switchProfileMode(profileModeSwitch(mode, inputs));
    showPage(PageGroup::Keys);
    pages_->keyPage()->showProfile(static_cast<int>(mode));
    pages_->setBarPicture(QLatin1String(selection.stem), PageHost::ChosenLook);
    pages_->setBlocked(false);
    exchange.reset();
    operations_->showResult(sentResult(sent));
}

// Same steps as a profile mode press without a mouse exchange, and the page is told it is shown
// after it becomes visible.
void MainWindow::otherPageClicked(const PageSelection& selection)
{
    if (!pageButtonProceeds(false))
        return;
    pages_->setBlocked(true);
    pages_->showChosenPageButton({});
    state_.noDevice = false;
    navigation_.select(selection);
    showPage(selection.group);
    pages_->page(selection.group)->pageShown();
    pages_->setBarPicture(QLatin1String(selection.stem), PageHost::ChosenLook);
    pages_->setBlocked(false);
}

void MainWindow::openEngineeringPage()
{
    // Checked in order: a busy exchange returns silently before refusedWithoutMouse can show its
    // no-device message.
    if (session_.exchange().busy() || operations_->refusedWithoutMouse() || state_.noDevice)
        return;
    hideMenus();
    pages_->showChosenPageButton({});
    navigation_.select(*pageSelectionOfGroup(PageGroup::Engineering));
    showPage(PageGroup::Engineering);
}

void MainWindow::openEngineeringPageOnceMouseShown()
{
    // Queued: the read-back that shows the mouse still holds its exchange when it says so.
    connect(&session_, &MouseSession::mouseShown, this, &MainWindow::openEngineeringPage,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void MainWindow::showPage(PageGroup group)
{
    // The window is fitted to the group before the group is shown.
    frame_->fitToPage(group);
    pages_->show(group);
    hintLabel_->raise(); // the status line stays readable above every page
}

void MainWindow::showSelectedPage()
{
    // Navigation picks the page from the current selection and the missing-device flag; with no
    // answer the shown page stays.
    if (const std::optional<PageGroup> group = navigation_.pageToShow(state_.noDevice))
        showPage(*group);
}

} // namespace vkm

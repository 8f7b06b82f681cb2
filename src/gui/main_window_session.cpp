// The mouse as the window shows it: the session's announcements become messages, the status line, the
// blocked pages and the key page of the profile the mouse is on.
#include "gui/main_window.h"
#include "gui/message_dialog.h"
#include "gui/page_host.h"
#include "gui/pages/button_page.h"
#include "gui/rolling_captions.h"
#include "gui/status_line.h"
#include "shell/page_navigation.h"

namespace vkm {

void MainWindow::followSession()
{
    connect(&session_, &MouseSession::messageReady, this, [this](const QString& message, MessageLook look) {
        if (look == MessageLook::Plain)
            messages::showPlain(this, message);
        else
            messages::show(this, message, context_->tableFont());
    });
    connect(&session_, &MouseSession::deviceStatus, statusLine_, &StatusLine::showDeviceStatus);
    connect(&session_, &MouseSession::readyChanged, this, [this](bool ready) { pages_->setBlocked(!ready); });
    connect(&session_, &MouseSession::mouseAbsent, this, &MainWindow::showNoDevicePage);
    // The page of the profile the mouse reports: its mode button would change nothing while writes are
    // suppressed, so the page is shown directly.
    connect(&session_, &MouseSession::mouseRead, this, [this] { showProfilePage(pages_->keyPage()->shownProfile()); });
    connect(&session_, &MouseSession::mouseLost, captions_, &RollingCaptions::stop);
    connect(&session_, &MouseSession::profileReported, this, &MainWindow::showProfilePage);
    connect(&session_, &MouseSession::imageChanged, this, [this](ImageChanges changes) {
        if (changes.testFlag(ImageChange::WholeImage))
            followProfileOfImage();
    });
}

void MainWindow::followProfileOfImage()
{
    if (const int profile = state_.copies.user[0] & 0x0F; profile <= 2) {
        if (navigation_.keyPageSelected())
            showProfilePage(profile);
        else
            pages_->keyPage()->showProfile(profile);
    }
}

void MainWindow::showNoDevicePage()
{
    navigation_.selectProfile(0);
    showPage(PageGroup::Keys);
    pages_->keyPage()->showProfile(0);
    pages_->showChosenPageButton(QStringLiteral("Main"));
}

void MainWindow::showProfilePage(int profile)
{
    const char* const modeButtons[] = {"Main", "Switch", "Fixed"};
    pages_->showChosenPageButton(QLatin1String(modeButtons[profile]));
    navigation_.selectProfile(profile);
    showPage(PageGroup::Keys);
    pages_->keyPage()->showProfile(profile);
}

} // namespace vkm

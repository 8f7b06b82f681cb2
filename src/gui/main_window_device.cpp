// The life of the mouse connection as the window shows it: the check and read-back of a found mouse, the
// no-device page, and the status refreshes the event reader asks for.
#include "device/udev_rule.h"
#include "editor/led_type_change.h"
#include "editor/read_back.h"
#include "gui/main_window.h"
#include "gui/message_dialog.h"
#include "gui/pages/button_page.h"
#include "gui/status_line.h"
#include "image/default_image.h"
#include "image/write_check.h"
#include "shell/page_navigation.h"

#include <QCoreApplication>

namespace vkm {

namespace {
constexpr std::uint16_t CurrentProfileAddress = 164;
constexpr std::uint16_t CurrentDpiAddress = 166;
constexpr int DpiLevels = 8;
constexpr std::size_t CurrentDpiInUser = 2; // User byte 2 (image 166): the level the mouse is on
constexpr int ProfileSelections = 3;        // rb_1..rb_3 select the key page of a profile
const QString LookingKey = QStringLiteral("Str852");
const QString ReadingKey = QStringLiteral("Str853");
const QString NoMouseKey = QStringLiteral("Str854");
const QString NotPermittedKey = QStringLiteral("Str855");

// Sets the window's status-refresh flag (which the hover rules and the event reader look at) for as long as
// it lives, and has the reader look at it each time.
class StatusRefreshScope {
public:
    StatusRefreshScope(std::atomic<bool>& flag, EventReader& reader) : flag_(flag), reader_(reader)
    {
        flag_ = true;
        reader_.wake();
    }
    ~StatusRefreshScope()
    {
        flag_ = false;
        reader_.wake();
    }
    StatusRefreshScope(const StatusRefreshScope&) = delete;
    StatusRefreshScope& operator=(const StatusRefreshScope&) = delete;

private:
    std::atomic<bool>& flag_;
    EventReader& reader_;
};
} // namespace

void MainWindow::deviceChecked(const DeviceCheckResult& result)
{
    state_.mouseMemoryType = result.mouseMemoryType;
    switch (result.outcome) {
    case DeviceCheckOutcome::Accepted:
        readMouseIntoWindow();
        break;
    case DeviceCheckOutcome::FlashConfigured:
        messages::show(this, text(QStringLiteral("Str102")), context_->tableFont());
        showNoDevicePage();
        break;
    case DeviceCheckOutcome::IdentityRejected:
        monitor_.stop();
        messages::showPlain(this, text(QStringLiteral("Str107")));
        monitor_.start();
        break;
    case DeviceCheckOutcome::NotSent:
    case DeviceCheckOutcome::WrongReply:
        break; // connected but unread; the next change of the device count looks again
    }
}

void MainWindow::readMouseIntoWindow()
{
    // Part of the exchange that found the mouse (a tick, or the search after a restart).
    WindowExchange::Scope exchange(exchange_);
    {
        const FlagScope suppressed(state_.writeSuppressed);
        monitor_.stop();
        setPagesBlocked(true);
        showDeviceStatus(text(ReadingKey));
        exchange_.showLoading();
        if (!readMouseIntoEditor(state_, memory_)) {
            // Holes from refused or malformed replies would show as the mouse's settings and be written back:
            // stay on the blocked no-device page and say why.
            exchange_.finishLoading();
            showNoDevicePage();
            showDeviceStatus(text(NoMouseKey));
            monitor_.start();
            messages::show(this,
                           text(QStringLiteral("Str803")) + QLatin1Char(' ') +
                               linkFailureText(link_, languageTable(state_.setNumber)),
                           context_->tableFont());
            return;
        }
        refreshPagesFromImage();
        state_.noDevice = false;
        // The page of the profile the mouse reports: its mode button would change nothing while writes are
        // suppressed, so the page is shown directly.
        showProfilePage(buttonPage()->shownProfile());
        QCoreApplication::processEvents();
        exchange_.finishLoading();
        showDeviceStatus(QString());
        monitor_.start();
        setPagesBlocked(false);
    }
    reader_.start();
    emit mouseShown();
}

void MainWindow::refreshPagesFromImage()
{
    rebuildKeyCodeTexts(state_);
    refreshPages();
}

void MainWindow::refreshPages()
{
    // The window's own share: the LED type (User byte 165), the current DPI level (User byte 166) and the
    // current profile (User byte 164).
    takeLedTypeFromCopies(state_);
    if (state_.copies.user[CurrentDpiInUser] < DpiLevels)
        currentDpiLevel_ = state_.copies.user[CurrentDpiInUser];
    // The pages built so far; a page built later starts from the image then.
    for (Page* page : builtPages())
        page->refreshFromImage();
    // The key page follows the profile the mouse reports; when it is shown, so do its selection and mode button.
    if (const int profile = state_.copies.user[0] & 0x0F; profile <= 2) {
        if (checkedSelection() <= ProfileSelections)
            showProfilePage(profile);
        else
            buttonPage()->showProfile(profile);
    }
}

// The first default image fills the pages while no mouse is there.
void MainWindow::fillFromDefaultImage()
{
    const FlagScope suppressed(state_.writeSuppressed);
    if (state_.configuredMemoryType == MemoryType::I2C) {
        if (const Result<DeviceImage> image = loadDefaultImage(1)) {
            state_.image = *image;
            fillEditorFromImage(state_);
        } else {
            qWarning("%s", qPrintable(logText(image.message())));
        }
    }
    refreshPagesFromImage();
}

void MainWindow::showNoDevicePage()
{
    fillFromDefaultImage();
    state_.noDevice = true;
    checkSelection(1);
    showPage(KeyPage);
    buttonPage()->showProfile(0);
    showChosenPageButton(QStringLiteral("Main"));
}

bool MainWindow::deferWhileBusy(const std::function<void()>& refresh)
{
    // A status refresh reads the mouse: never in the middle of another exchange, so try again shortly.
    if (!exchange_.busy())
        return false;
    QTimer::singleShot(timing_.statusDelay, this, refresh);
    return true;
}

void MainWindow::deviceLost()
{
    // A loss the window already shows (a write found the mouse gone) is not announced a second time.
    const bool alreadyShown = state_.noDevice;
    showMouseGone();
    if (!alreadyShown)
        messages::show(this, text(QStringLiteral("Str100")) + QStringLiteral("\r\r") + text(QStringLiteral("Str101")),
                       context_->tableFont());
}

void MainWindow::showMouseGone()
{
    applyRoll(roller_.stopTimer());
    state_.onboardMacros = {}; // the macros of a mouse that is gone are not listed
    showNoDevicePage();
    state_.mouseMemoryType = MemoryType::None;
    state_.ledType.clear();
    setPagesBlocked(true);
    stillNoMouse();
    emit mouseLost();
}

void MainWindow::stillNoMouse()
{
    // Found but not opened is a missing permission, which the device rule gives.
    showDeviceStatus(link_.permissionDenied() ? text(NotPermittedKey).arg(QString::fromLatin1(UdevRuleInstallCommand))
                                              : text(NoMouseKey));
}

void MainWindow::showDeviceStatus(const QString& status)
{
    statusLine_->showDeviceStatus(status);
}

void MainWindow::readCurrentDpiLevel()
{
    if (deferWhileBusy([this] { readCurrentDpiLevel(); }))
        return;
    const StatusRefreshScope refreshing(statusRefresh_, reader_);
    std::array<std::uint8_t, 1> level{};
    if (state_.mouseMemoryType == MemoryType::I2C && memory_.readStored(CurrentDpiAddress, level) &&
        level[0] < DpiLevels) {
        currentDpiLevel_ = level[0]; // the level the mouse reports; the DPI page lights it
        // The copy follows the mouse, also while the DPI page is not built: a re-send after a value change
        // returns the mouse to this level.
        state_.copies.user[CurrentDpiInUser] = level[0];
        emit dpiLevelReported(currentDpiLevel_);
    }
}

void MainWindow::showProfileReportedByMouse()
{
    if (deferWhileBusy([this] { showProfileReportedByMouse(); }))
        return;
    const StatusRefreshScope refreshing(statusRefresh_, reader_);
    std::array<std::uint8_t, 1> status{0};
    if (state_.mouseMemoryType == MemoryType::I2C && !memory_.readStored(CurrentProfileAddress, status))
        return; // the mouse did not answer: the page stays as it is
    if (const int profile = status[0] & 0x0F; profile <= 2)
        showProfilePage(profile);
}

void MainWindow::showProfilePage(int profile)
{
    const char* const modeButtons[] = {"Main", "Switch", "Fixed"};
    showChosenPageButton(QLatin1String(modeButtons[profile]));
    checkSelection(profile + 1);
    showPage(KeyPage);
    buttonPage()->showProfile(profile);
}

} // namespace vkm

// The life of the mouse connection as the window shows it: the check and read-back of a found mouse, the
// no-device page, and the status refreshes the event reader asks for.
#include "gui/main_window.h"
#include "gui/message_dialog.h"
#include "image/default_image.h"
#include "image/key_codes.h"
#include "image/key_name_sources.h"

#include <QCoreApplication>

namespace vkm {

namespace {
constexpr std::uint16_t CurrentProfileAddress = 164;
constexpr std::uint16_t CurrentDpiAddress = 166;
} // namespace

void MainWindow::deviceChecked(const DeviceCheckResult& result)
{
    state_.mouseMemoryType = result.mouseMemoryType;
    switch (result.outcome) {
    case DeviceCheckOutcome::Accepted:
        Btn_Read();
        break;
    case DeviceCheckOutcome::FlashConfigured:
        messages::show(this, text(QStringLiteral("Str102")), tableFont());
        RefreshErrorAP();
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

void MainWindow::Btn_Read()
{
    // Part of the exchange that found the mouse (a tick, or the search after a restart).
    WindowExchange::Scope exchange(exchange_);
    state_.writeSuppressed = true;
    monitor_.stop();
    DisableMainButtonControl();
    exchange_.showLoading();
    if (!readMouseIntoEditor(state_, memory_)) {
        // Holes from refused or malformed replies would show as the mouse's settings and be written back:
        // stay on the blocked no-device page and say why.
        exchange_.hideLoading();
        RefreshErrorAP();
        monitor_.start();
        state_.writeSuppressed = false;
        messages::show(this, text(QStringLiteral("Str803")) + QLatin1Char(' ') + link_.lastFailure(), tableFont());
        return;
    }
    DataBufToUI();
    state_.noDevice = false;
    // The profile page of the checked profile: DataBufToUI has checked it and named its keys, and its mode
    // button would change nothing while the write suppression flag is set.
    showPage(1);
    QCoreApplication::processEvents();
    exchange_.hideLoading();
    monitor_.start();
    EnableMainButtonControl();
    state_.writeSuppressed = false;
    reader_.start();
}

void MainWindow::DataBufToUI()
{
    rebuildKeyCodeTexts(state_);
    RefreshUI();
}

void MainWindow::refreshKeyLabels(int profile)
{
    const KeyNameSourceLists sources(state_);
    for (int key = 0; key < 12; ++key) {
        const QString& code = state_.keyCodeTexts[static_cast<std::size_t>(profile * 12 + key)];
        keyLabels_[static_cast<std::size_t>(key)].caption->setText(KeyCodeToName(code, state_, sources.view()));
    }
}

void MainWindow::InitNoDevice()
{
    state_.writeSuppressed = true;
    if (state_.configuredMemoryType == MemoryType::I2C) {
        QString error;
        if (const std::optional<DeviceImage> image = loadDefaultImage(1, &error)) {
            state_.image = *image;
            fillEditorFromImage(state_);
        } else {
            qWarning("%s", qPrintable(error));
        }
    }
    DataBufToUI();
    state_.writeSuppressed = false;
}

void MainWindow::RefreshErrorAP()
{
    InitNoDevice();
    state_.noDevice = true;
    pageSelection_[0]->setChecked(true);
    showPage(1);
    refreshKeyLabels(0);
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
    applyRoll(roller_.stopTimer());
    RefreshErrorAP();
    state_.mouseMemoryType = MemoryType::None;
    state_.ledType.clear();
    DisableMainButtonControl();
    messages::show(this, text(QStringLiteral("Str100")) + QStringLiteral("\r\r") + text(QStringLiteral("Str101")),
                   tableFont());
}

void MainWindow::RefreshCurrentDPIStatus()
{
    if (deferWhileBusy([this] { RefreshCurrentDPIStatus(); }))
        return;
    statusRefresh_ = true;
    state_.statusRefresh = true;
    std::array<std::uint8_t, 1> level{};
    if (state_.mouseMemoryType == MemoryType::I2C && memory_.ReadStored(CurrentDpiAddress, level) && level[0] < 8)
        currentDpiLevel_ = level[0]; // the level the mouse reports; the DPI page lights it
    state_.statusRefresh = false;
    statusRefresh_ = false;
}

void MainWindow::RefreshCurrentProfileStatus()
{
    if (deferWhileBusy([this] { RefreshCurrentProfileStatus(); }))
        return;
    statusRefresh_ = true;
    state_.statusRefresh = true;
    std::array<std::uint8_t, 1> status{0};
    if (state_.mouseMemoryType == MemoryType::I2C)
        memory_.ReadStored(CurrentProfileAddress, status);
    const int profile = status[0] & 0x0F;
    if (profile <= 2) {
        const char* buttons[] = {"Main", "Switch", "Fixed"};
        showChosenPageButton(QLatin1String(buttons[profile]));
        pageSelection_[profile]->setChecked(true);
        showPage(1);
        refreshKeyLabels(profile);
    }
    state_.statusRefresh = false;
    statusRefresh_ = false;
}

} // namespace vkm

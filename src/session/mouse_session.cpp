#include "session/mouse_session.h"

#include "base/language_table.h"
#include "device/udev_rule.h"
#include "editor/led_type_change.h"
#include "editor/read_back.h"
#include "editor/whole_image_writes.h"
#include "image/default_image.h"
#include "settings/dpi_levels.h"
#include "shell/page_navigation.h"

#include <QCoreApplication>
#include <QTimer>

namespace vkm {

namespace {
constexpr std::uint16_t CurrentProfileAddress = 164;
// A status byte whose profile bits name no profile, for a mouse that did not answer.
constexpr std::uint8_t NoProfileStatus = 0x0F;
constexpr std::uint16_t CurrentDpiAddress = 166;
constexpr std::size_t CurrentDpiInUser = 2; // User byte 2 (image 166): the level the mouse is on
const QString LookingKey = QStringLiteral("Str852");
const QString ReadingKey = QStringLiteral("Str853");
const QString NoMouseKey = QStringLiteral("Str854");
const QString NotPermittedKey = QStringLiteral("Str855");

// Sets the session's status-refresh flag (which the hover rules and the event reader look at) for as long
// as it lives, and has the reader look at it each time.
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

MouseSession::MouseSession(HidBackend& backend, const Timing& timing, bool hotplug, LoadingIndicator* loading,
                           QObject* parent)
    : QObject(parent), timing_(timing), exchange_(loading), link_(backend), memory_(link_, exchange_, timing_),
      monitor_(link_, memory_, exchange_, timing_, *this, this),
      reader_(link_, timing_, this, {[this] { readCurrentDpiLevel(); }, [this] { readCurrentProfile(); }},
              statusRefresh_)
{
    exchange_.keepJournal(&journal_);
    // Whatever an exchange changed in the copies is announced when it ends, wherever it came from.
    exchange_.onOutermost([this] { copiesBefore_ = state_.copies; },
                          [this] {
                              if (const ImageChanges changes = changedSections(copiesBefore_, state_.copies))
                                  announce(changes);
                          });
    monitor_.setNotified(hotplug);
    if (hotplug)
        exchange_.followAnnouncements(&monitor_);
}

MouseSession::~MouseSession()
{
    reader_.stop();
}

QString MouseSession::text(const QString& key) const
{
    return languageTable(state_.setNumber).text(key);
}

Result<> MouseSession::configureDevice(CodePair revision)
{
    const Result<DefaultHeader> header = loadDefaultHeader();
    if (!header)
        return failure(header.message());
    state_.configuredMemoryType = header->configuredMemoryType;
    monitor_.setDeviceTable({DeviceId{header->vendorId, header->productId}, DeviceId{}});
    monitor_.setCheckParameters(header->configuredMemoryType, {header->pairA, revision});
    return {};
}

void MouseSession::start()
{
    showNoMouse();
    emit deviceStatus(text(LookingKey));
    monitor_.start();
}

void MouseSession::readMouseThereAtStart()
{
    monitor_.checkAtStart();
}

void MouseSession::close()
{
    monitor_.stop();
    reader_.stop();
    link_.disconnect();
}

void MouseSession::deviceChecked(const DeviceCheckResult& result)
{
    state_.mouseMemoryType = result.mouseMemoryType;
    switch (result.outcome) {
    case DeviceCheckOutcome::Accepted:
        readMouse();
        break;
    case DeviceCheckOutcome::FlashConfigured:
        emit messageReady(text(QStringLiteral("Str102")), MessageLook::TableFont);
        showNoMouse();
        break;
    case DeviceCheckOutcome::IdentityRejected:
        monitor_.stop();
        emit messageReady(text(QStringLiteral("Str107")), MessageLook::Plain);
        monitor_.start();
        break;
    case DeviceCheckOutcome::NotSent:
    case DeviceCheckOutcome::WrongReply:
        break; // connected but unread; the next change of the device count looks again
    }
}

void MouseSession::readMouse()
{
    // Part of the exchange that found the mouse (a tick, or the search after a restart).
    const SessionExchange::Scope exchange(exchange_);
    {
        const FlagScope suppressed(state_.writeSuppressed);
        monitor_.stop();
        emit readyChanged(false);
        emit deviceStatus(text(ReadingKey));
        exchange_.showLoading();
        if (!readMouseIntoEditor(state_, memory_)) {
            // Holes from refused or malformed replies would show as the mouse's settings and be written back:
            // stay on the blocked no-device page and say why.
            exchange_.finishLoading();
            showNoMouse();
            emit deviceStatus(text(NoMouseKey));
            monitor_.start();
            emit messageReady(text(QStringLiteral("Str803")) + QLatin1Char(' ') +
                                  linkFailureText(link_, languageTable(state_.setNumber)),
                              MessageLook::TableFont);
            return;
        }
        announceWholeImage();
        state_.noDevice = false;
        emit mouseRead();
        QCoreApplication::processEvents();
        exchange_.finishLoading();
        emit deviceStatus(QString());
        monitor_.start();
        emit readyChanged(true);
    }
    reader_.start();
    emit mouseShown();
}

void MouseSession::announceWholeImage()
{
    rebuildKeyCodeTexts(state_);
    // The session's own share: the LED type (User byte 165) and the current DPI level (User byte 166).
    takeLedTypeFromCopies(state_);
    if (state_.copies.user[CurrentDpiInUser] < dpi::MaxLevels)
        currentDpiLevel_ = state_.copies.user[CurrentDpiInUser];
    announce(wholeImageChange());
}

void MouseSession::announce(ImageChanges changes)
{
    // Announced once: the exchange that made the change does not announce it again when it ends.
    copiesBefore_ = state_.copies;
    // The faces refresh what they show; nothing they set while doing so is written back.
    const FlagScope suppressed(state_.writeSuppressed);
    emit imageChanged(changes);
}

// The first default image fills the editor while no mouse is there.
void MouseSession::fillFromDefaultImage()
{
    const FlagScope suppressed(state_.writeSuppressed);
    if (state_.configuredMemoryType == MemoryType::I2C) {
        if (const Result<DeviceImage> image = vkm::loadDefaultImage(1)) {
            state_.image = *image;
            fillEditorFromImage(state_);
        } else {
            qWarning("%s", qPrintable(logText(image.message())));
        }
    }
    announceWholeImage();
}

void MouseSession::showNoMouse()
{
    fillFromDefaultImage();
    state_.noDevice = true;
    emit mouseAbsent();
}

bool MouseSession::hasDeviceHandles()
{
    return haveDeviceHandles(memory_);
}

bool MouseSession::hasMouse()
{
    return !state_.noDevice && hasDeviceHandles();
}

void MouseSession::deviceLost()
{
    // A loss already shown (a write found the mouse gone) is not announced a second time.
    const bool alreadyShown = state_.noDevice;
    loseMouse();
    if (!alreadyShown)
        emit messageReady(text(QStringLiteral("Str100")) + QStringLiteral("\r\r") + text(QStringLiteral("Str101")),
                          MessageLook::TableFont);
}

void MouseSession::loseMouse()
{
    state_.onboardMacros = {}; // the macros of a mouse that is gone are not listed
    showNoMouse();
    state_.mouseMemoryType = MemoryType::None;
    state_.ledType.clear();
    emit readyChanged(false);
    stillNoMouse();
    emit mouseLost();
}

void MouseSession::stillNoMouse()
{
    // Found but not opened is a missing permission, which the device rule gives.
    emit deviceStatus(link_.permissionDenied() ? text(NotPermittedKey).arg(QString::fromLatin1(UdevRuleInstallCommand))
                                               : text(NoMouseKey));
}

WriteCallbacks MouseSession::wholeImageCallbacks()
{
    return {[this] { announceWholeImage(); }, [this] { monitor_.findMouseAgain(); }};
}

std::optional<WriteResult> MouseSession::runWholeImage(const WholeImageOperation& operation)
{
    const std::optional<WriteResult> result = runWrite(exchange_, [&] {
        monitor_.stop();
        emit readyChanged(false);
        exchange_.showLoading();
        return operation(wholeImageCallbacks());
    });
    if (!result)
        return result;
    // After a restart the read-back has already done this; a refused operation, or a mouse that did not
    // come back, needs it here.
    exchange_.finishLoading();
    emit readyChanged(!state_.noDevice);
    monitor_.start();
    return result;
}

std::optional<WriteResult> MouseSession::saveToFile(const QString& path, bool asSettingsText)
{
    const WriteCallbacks callbacks{[this] { announceWholeImage(); }, {}};
    const std::optional<WriteResult> result = runWrite(exchange_, [&] {
        return asSettingsText ? saveSettingsText(state_, memory_, path, callbacks)
                              : saveProfileFile(state_, memory_, path, callbacks);
    });
    // Nothing ran while another exchange was running, whose loading window is not this one's to take down.
    if (result)
        exchange_.finishLoading();
    return result;
}

std::optional<WriteResult> MouseSession::loadProfile(const QString& path, const ProfileLoadChecks& checks)
{
    return runWholeImage([this, &path, &checks](const WriteCallbacks& callbacks) {
        return loadProfileFile(state_, memory_, path, checks, callbacks);
    });
}

std::optional<WriteResult> MouseSession::loadSettingsText(const SettingsTextLoad& load)
{
    return runWholeImage([this, &load](const WriteCallbacks& callbacks) {
        return vkm::loadSettingsText(state_, memory_, load, callbacks);
    });
}

std::optional<WriteResult> MouseSession::restoreDefaultImage(int number)
{
    return runWholeImage([this, number](const WriteCallbacks& callbacks) {
        return vkm::restoreDefaultImage(state_, memory_, number, callbacks);
    });
}

bool MouseSession::switchProfileMode(const ProfileModeSwitch& change)
{
    bool sent = true;
    for (const LiveByteWrite& write : change.liveWrites)
        sent = memory_.writeLiveBytes(static_cast<std::uint8_t>(write.offset), write.value, 0, 0, 1) && sent;
    state_.copies.user[0] = change.userByte0;
    return sent;
}

std::optional<SettledWrite> MouseSession::settleFailedWrite(const WriteResult& failure)
{
    // A mouse that left during the write: that is said before anything about the write.
    if (failure.outcome == WriteResult::Outcome::Failed && !state_.noDevice && !link_.mouseListed())
        loseMouse();
    if (failure.outcome != WriteResult::Outcome::Failed || journal_.empty())
        return std::nullopt;
    failedWrites_ = journal_.entries();
    const SessionExchange::Scope exchange(exchange_);
    exchange_.showLoading();
    return vkm::settleFailedWrite(failure, memory_, failedWrites_, languageTable(state_.setNumber),
                                  WriteRepair::WriteAgainButton);
}

std::optional<WriteResult> MouseSession::writeAgain()
{
    // The editor still holds the change: the same writes, sent again, repair what the mouse holds.
    return runWrite(exchange_, [this] { return sentResult(sendAgain(memory_, failedWrites_)); });
}

bool MouseSession::deferWhileBusy(void (MouseSession::*refresh)())
{
    // A status refresh reads the mouse: never in the middle of another exchange, so try again shortly.
    if (!exchange_.busy())
        return false;
    QTimer::singleShot(timing_.statusDelay, this, refresh);
    return true;
}

void MouseSession::readCurrentDpiLevel()
{
    if (deferWhileBusy(&MouseSession::readCurrentDpiLevel))
        return;
    const StatusRefreshScope refreshing(statusRefresh_, reader_);
    std::array<std::uint8_t, 1> level{};
    if (state_.mouseMemoryType == MemoryType::I2C && memory_.readStored(CurrentDpiAddress, level) &&
        level[0] < dpi::MaxLevels) {
        currentDpiLevel_ = level[0];
        // The copy follows the mouse: a re-send after a value change returns the mouse to this level.
        const bool changed = state_.copies.user[CurrentDpiInUser] != level[0];
        state_.copies.user[CurrentDpiInUser] = level[0];
        emit dpiLevelReported(currentDpiLevel_);
        if (changed)
            announce(ImageChange::User | ImageChange::ReportedByMouse);
    }
}

void MouseSession::readCurrentProfile()
{
    if (deferWhileBusy(&MouseSession::readCurrentProfile))
        return;
    const StatusRefreshScope refreshing(statusRefresh_, reader_);
    // A mouse that does not answer reads as no profile: the page stays as it is.
    const std::optional<ProfileMode> mode = reportedProfile(state_.mouseMemoryType, [this]() -> std::uint8_t {
        std::array<std::uint8_t, 1> status{};
        return memory_.readStored(CurrentProfileAddress, status) ? status[0] : NoProfileStatus;
    });
    if (mode)
        emit profileReported(static_cast<int>(*mode));
}

} // namespace vkm

#pragma once

#include "base/result.h"
#include "device/connection_monitor.h"
#include "device/event_reader.h"
#include "device/hid_link.h"
#include "device/memory_commands.h"
#include "device/write_journal.h"
#include "editor/app_state.h"
#include "editor/image_changes.h"
#include "editor/profile_transfer.h"
#include "image/write_check.h"
#include "session/session_exchange.h"
#include "shell/profile_mode.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace vkm {

// A whole-image operation: run with the callbacks that announce the refreshed image and find the restarted
// mouse.
using WholeImageOperation = std::function<WriteResult(const WriteCallbacks& callbacks)>;

// How a message of the session is shown: in the language table's font, or plainly (the identity refusal).
enum class MessageLook { TableFont, Plain };

// The life of the mouse behind the window, without widgets: the link and its memory commands, the journal
// of the last exchange, the connection monitor (finding, checking, losing the mouse), the event reader (DPI
// and profile presses), the read-back and the whole-image operations. It holds the editor state and says
// what happened through signals; the window decides how to show it.
class MouseSession : public QObject, public MonitorHost {
    Q_OBJECT
public:
    // `hotplug`: devices are announced (udev), so the monitor counts only when told. `loading` may be null.
    MouseSession(HidBackend& backend, const Timing& timing, bool hotplug, LoadingIndicator* loading,
                 QObject* parent = nullptr);
    ~MouseSession() override;

    AppState& state() { return state_; }
    const AppState& state() const { return state_; }
    MemoryCommands& memory() { return memory_; }
    SessionExchange& exchange() { return exchange_; }
    ConnectionMonitor& monitor() { return monitor_; }

    // What the default image tells of the mouse to look for, with the revision codes the layout accepts;
    // fails when the default image cannot be read.
    Result<> configureDevice(CodePair revision);
    // Starts looking: the editor shows the default image until a mouse is found and read.
    void start();
    // Reads a mouse that was already plugged in at the start; the window calls it once it has shown itself.
    void readMouseThereAtStart();
    // Forgets the mouse: the monitor and the reader stop and every handle is closed. Nothing is written.
    void close();

    // The no-device state: the editor holds the default image and announces mouseAbsent().
    void showNoMouse();
    // A mouse was read and both its handles are open.
    bool hasMouse();
    bool hasDeviceHandles();
    int currentDpiLevel() const { return currentDpiLevel_; } // 0-based, as the mouse last reported it
    // A status refresh is reading the mouse (the hover rules look at it).
    bool refreshingStatus() const { return statusRefresh_; }
    // How often the event reader has woken: at rest it does not.
    int eventReaderWakeUps() const { return reader_.wakeUps(); }

    // Runs `operation` as one exchange with the monitor stopped and the loading indicator up until the
    // restarted mouse has been read back (or found missing); nothing while another exchange runs.
    std::optional<WriteResult> runWholeImage(const WholeImageOperation& operation);
    // The profile files and settings texts, each as one exchange; nothing while another exchange runs.
    std::optional<WriteResult> saveToFile(const QString& path, bool asSettingsText);
    std::optional<WriteResult> loadProfile(const QString& path, const ProfileLoadChecks& checks);
    std::optional<WriteResult> loadSettingsText(const SettingsTextLoad& load);
    std::optional<WriteResult> restoreDefaultImage(int number);
    // Sends the live bytes of a profile mode switch and keeps its byte in the copies, inside the caller's
    // exchange; false when a report failed.
    [[nodiscard]] bool switchProfileMode(const ProfileModeSwitch& change);

    // A failed write: a mouse that left meanwhile is shown gone; then what it touched is read back and judged.
    // Empty when the last exchange wrote nothing to judge.
    std::optional<SettledWrite> settleFailedWrite(const WriteResult& failure);
    // The writes of the failure last settled, sent again as one exchange.
    std::optional<WriteResult> writeAgain();

    // MonitorHost
    void deviceChecked(const DeviceCheckResult& result) override;
    void deviceLost() override;
    void stillNoMouse() override;

signals:
    // The read-back is done: the editor holds the mouse's image (announced by imageChanged first).
    void mouseRead();
    // The read-back finished and the window takes clicks again.
    void mouseShown();
    // The editor holds the default image because no mouse is read.
    void mouseAbsent();
    // The shown mouse went away (unplugged, or gone for good after a restart).
    void mouseLost();
    // The pages may take clicks (a mouse is read and no exchange holds it) or not.
    void readyChanged(bool ready);
    // The mouse's own DPI button moved it to `level` (0-based).
    void dpiLevelReported(int level);
    // The mouse's own profile button moved it to profile `profile` (0..2).
    void profileReported(int profile);
    // The editor's copies changed: `changes` says which sections, whatever changed them.
    void imageChanged(ImageChanges changes);
    // What the session is doing about the mouse (looking, reading, none found); empty when nothing.
    void deviceStatus(const QString& status);
    // Something the user must be told.
    void messageReady(const QString& text, MessageLook look);

private:
    QString text(const QString& key) const;
    void readMouse();
    // The refreshed image: key-code texts, LED type and DPI level taken from the copies, then announced.
    void announceWholeImage();
    void announce(ImageChanges changes);
    void fillFromDefaultImage();
    void loseMouse();
    WriteCallbacks wholeImageCallbacks();
    bool deferWhileBusy(void (MouseSession::*refresh)());
    void readCurrentDpiLevel();
    void readCurrentProfile();

    AppState state_;
    ImageCopies copiesBefore_; // the copies when the outermost exchange began
    std::atomic<bool> statusRefresh_{false};
    Timing timing_;
    SessionExchange exchange_;
    HidLink link_;
    MemoryCommands memory_;
    WriteJournal journal_{memory_};                 // the writes of the last exchange
    std::vector<WriteJournal::Entry> failedWrites_; // the writes of the failure last settled
    ConnectionMonitor monitor_;
    EventReader reader_;
    int currentDpiLevel_ = 0;
};

} // namespace vkm

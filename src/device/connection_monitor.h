#pragma once

#include "device/accepted_codes.h"
#include "device/device_info_check.h"
#include "device/exchange_hooks.h"
#include "device/hid_link.h"
#include "device/memory_commands.h"
#include "device/timing.h"

#include <QObject>
#include <QTimer>
#include <array>

namespace vkm {

// A (vendor id, product id) entry of the device id table; zero ids make an empty entry.
struct DeviceId {
    std::uint32_t vendorId = 0;
    std::uint32_t productId = 0;
    bool empty() const { return vendorId == 0 || productId == 0; }
};
using DeviceIdTable = std::array<DeviceId, 2>;

// What the window does when the monitor finds or loses the mouse.
class MonitorHost {
public:
    virtual ~MonitorHost() = default;
    // The search found the mouse and the device check ran; an accepted mouse is read by the host.
    virtual void deviceChecked(const DeviceCheckResult& result) = 0;
    // No mouse: show the no-device page and tell the user.
    virtual void deviceLost() = 0;
    // A tick found the devices unchanged and no mouse open: still nothing to read.
    virtual void stillNoMouse() {}
};

// Watches the HID interfaces and reacts when their number changes: a grown count searches for the mouse
// after a settling wait and checks it; a shrunk count probes the mouse and, when it no longer answers,
// falls back to the no-device state. By default it counts on every tick of `DevTimer`; when the system
// announces device changes (setNotified), it counts only then, so an idle editor does no work.
class ConnectionMonitor : public QObject {
    Q_OBJECT
public:
    ConnectionMonitor(HidLink& link, MemoryCommands& memory, ExchangeHooks& hooks, const Timing& timing,
                      MonitorHost& host, QObject* parent = nullptr);

    void setDeviceTable(const DeviceIdTable& table) { table_ = table; }
    void setCheckParameters(MemoryType configuredMemoryType, const AcceptedCodes& accepted);
    const AcceptedCodes& acceptedCodes() const { return accepted_; }
    // true: tick only when devicesChanged() is called (and to retry an unsettled count).
    void setNotified(bool notified);

    // Start or stop `DevTimer`. Long exchanges stop it; the read-back starts it again.
    void start();
    void stop();
    bool isRunning() const { return running_; }

    // One tick: count, compare with the remembered count, then probe or search.
    void tick();
    // The first look when the window shows: like a tick, but a mouse already there is searched at once
    // (the settling wait is for one just plugged in).
    void checkAtStart();
    // Search again now (after a restart of the mouse); the remembered count stays.
    void findMouseAgain();
    // The system announced that devices came or went.
    void devicesChanged();

    int rememberedCount() const { return rememberedCount_; }

signals:
    // Every announcement, also while the monitor is stopped (a restart waits for the mouse with it).
    void devicesAnnounced();

private:
    enum class Settle { Wait, Skip };
    void check(Settle settle);
    void countAndAct(Settle settle);
    bool probe();
    // Goes through the device id table until the mouse is found and checked; true when it was. A tick runs
    // the lost handling after every failed entry, a re-search only for an empty entry.
    bool searchTable(bool lostOnEveryFailure);
    void scheduleRetry();

    HidLink& link_;
    MemoryCommands& memory_;
    ExchangeHooks& hooks_;
    const Timing& timing_;
    MonitorHost& host_;
    DeviceIdTable table_{};
    MemoryType configuredMemoryType_ = MemoryType::I2C;
    AcceptedCodes accepted_;
    QTimer devTimer_;
    bool notified_ = false;
    bool running_ = false;
    bool busy_ = false;
    bool lookAgain_ = false;    // a tick came while busy
    bool unseenChanges_ = true; // announced while stopped (or before the first look)
    int rememberedCount_ = 0;
};

} // namespace vkm

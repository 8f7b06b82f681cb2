#pragma once

#include "device/hid_link.h"
#include "device/timing.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <thread>

namespace vkm {

// Reads the mouse's event reports on a thread of its own. A DPI or profile change (byte 3 = 0x01, 0x02,
// 0x04 or 0x08 of a report starting 0x42) is remembered until the settle report (byte 3 = 0x00); then,
// 200 ms apart, the matching status refreshes run on the main thread: DPI first, profile last. The thread
// sleeps in poll(2) until a report arrives, the event handle changes or it is woken: idle, it costs nothing.
class EventReader {
public:
    struct Refreshes {
        std::function<void()> currentDpi;     // RefreshCurrentDPIStatus
        std::function<void()> currentProfile; // RefreshCurrentProfileStatus
    };

    // `mainThread` receives the refreshes; `statusRefresh` is set while one of them is reading the mouse,
    // and the reader does not read then: whoever sets or clears it calls wake().
    EventReader(HidLink& link, const Timing& timing, QObject* mainThread, Refreshes refreshes,
                const std::atomic<bool>& statusRefresh);
    ~EventReader();
    EventReader(const EventReader&) = delete;
    EventReader& operator=(const EventReader&) = delete;

    void start(); // does nothing when already running
    void stop();  // returns once the thread has ended
    bool isRunning() const { return thread_.joinable(); }
    // Makes the thread look at the status refresh flag and the event handle again.
    void wake() { wake_.raise(); }
    // How often the thread has woken since it started: it stays still while nothing happens.
    int wakeUps() const { return wakeUps_; }

    // The reaction to one input report; public so that the rules can be tested without a thread.
    void handleReport(std::span<const std::uint8_t> report);

private:
    void run();
    void handOver(const std::function<void()>& refresh);

    HidLink& link_;
    const Timing& timing_;
    QPointer<QObject> mainThread_;
    Refreshes refreshes_;
    const std::atomic<bool>& statusRefresh_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> wakeUps_{0};
    WakeSignal wake_;
    bool dpiPending_[3] = {false, false, false}; // kinds 0x01, 0x02, 0x04
    bool profilePending_ = false;
    std::thread thread_;
};

} // namespace vkm

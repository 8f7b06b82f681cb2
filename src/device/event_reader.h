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
// 200 ms apart, the matching status refreshes run on the main thread: DPI first, profile last.
class EventReader {
public:
    struct Refreshes {
        std::function<void()> currentDpi;     // RefreshCurrentDPIStatus
        std::function<void()> currentProfile; // RefreshCurrentProfileStatus
    };

    // `mainThread` receives the refreshes; `statusRefresh` is set while one of them is reading the mouse,
    // and the reader does not read then.
    EventReader(HidLink& link, const Timing& timing, QObject* mainThread, Refreshes refreshes,
                const std::atomic<bool>& statusRefresh);
    ~EventReader();
    EventReader(const EventReader&) = delete;
    EventReader& operator=(const EventReader&) = delete;

    void start(); // does nothing when already running
    void stop();  // returns once the thread has ended
    bool isRunning() const { return thread_.joinable(); }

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
    bool dpiPending_[3] = {false, false, false}; // kinds 0x01, 0x02, 0x04
    bool profilePending_ = false;
    std::thread thread_;
};

} // namespace vkm

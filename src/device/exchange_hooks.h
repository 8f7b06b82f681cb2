#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace vkm {

// What a device exchange asks of the user interface between its reports. The window shows the loading
// window and lets its message loop run; the command-line tool and the tests keep these defaults.
class ExchangeHooks {
public:
    virtual ~ExchangeHooks() = default;
    // Show the loading window (centred over the main window) and let the message loop run once.
    virtual void showLoading() {}
    // Hide the loading window and let the message loop run once.
    virtual void hideLoading() {}
    // Sleep, then let the message loop run once.
    virtual void pause(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }
    // Waits until devices may have come or gone, at most `limit`, and returns the time waited. Without
    // announcements of device changes that is one pause of `pollStep` (or the limit when shorter), after
    // which the caller lists the devices again.
    virtual std::chrono::milliseconds waitForDeviceChange(std::chrono::milliseconds limit,
                                                          std::chrono::milliseconds pollStep)
    {
        const std::chrono::milliseconds step = std::min(limit, pollStep);
        pause(step);
        return step;
    }
};

} // namespace vkm

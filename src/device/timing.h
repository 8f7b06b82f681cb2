#pragma once

#include <algorithm>
#include <chrono>

namespace vkm {

// The waits of the device link and the window, in one place so tests and the emulated mouse can shorten them.
struct Timing {
    using ms = std::chrono::milliseconds;

    ms monitorInterval{3500}; // connection monitor tick
    int settleSteps = 21;     // wait for a new device to settle: steps of settleStep
    ms settleStep{100};
    int restartSteps[3] = {101, 601, 1001}; // before the restart command, then two waits after it
    ms restartStep{10};
    ms restartSettle{500}; // after the mouse is back from a restart, before it is searched
    ms devicePoll{100};    // listing the devices again while waiting for the mouse without announcements
    ms statusDelay{200};   // before refreshing DPI level or profile after a mouse event
    ms captionRoll{200};   // rolling caption step

    // The same waits divided by `factor`; the monitor keeps at least 1 ms between ticks.
    Timing scaledDown(int factor) const
    {
        auto scale = [factor](ms value) { return value / factor; };
        Timing t = *this;
        t.monitorInterval = std::max(ms{1}, scale(monitorInterval));
        t.settleStep = scale(settleStep);
        t.restartStep = scale(restartStep);
        t.restartSettle = scale(restartSettle);
        t.devicePoll = std::max(ms{1}, scale(devicePoll));
        t.statusDelay = scale(statusDelay);
        t.captionRoll = scale(captionRoll);
        return t;
    }
};

} // namespace vkm

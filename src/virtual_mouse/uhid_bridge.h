#pragma once

#include "device/emulated_mouse.h"
#include "device/wake_signal.h"

#include <functional>
#include <linux/uhid.h>
#include <memory>
#include <string>

namespace vkm {

// The emulated mouse as a HID device of the kernel's uhid driver: the events this program writes to
// /dev/uhid (create, destroy, input reports) and its answers to the kernel's feature-report requests. It does
// no I/O of its own: whatever goes to the kernel passes through `toKernel`, so every exchange can be tested
// without /dev/uhid.
class UhidBridge {
public:
    // Writes one event to the kernel; false when it was not taken.
    using KernelSink = std::function<bool(const uhid_event&)>;

    UhidBridge(EmulatedMouse& mouse, KernelSink toKernel);
    ~UhidBridge();
    UhidBridge(const UhidBridge&) = delete;
    UhidBridge& operator=(const UhidBridge&) = delete;

    // Makes the kernel's device follow the mouse: created while the mouse is present, destroyed while it is
    // gone (a restarted mouse comes back by itself after its delay). Call it at start and whenever
    // presenceDescriptor() is readable. False when the kernel refused an event.
    [[nodiscard]] bool followPresence();
    // Readable when the mouse came or went.
    int presenceDescriptor() const { return presenceChanged_.descriptor(); }
    // Readable while the mouse has event reports to send; -1 while no device exists.
    int inputDescriptor() const;
    // Sends the mouse's waiting event reports to the kernel.
    [[nodiscard]] bool forwardInput();
    // Answers one event read from the kernel: a GET_REPORT or SET_REPORT goes to the mouse and its result
    // back to the kernel (a restart command then removes the device); the others need no answer.
    [[nodiscard]] bool handle(const uhid_event& event);
    // One line of the control input: "dpi" and "profile" press the mouse's buttons (their event reports go
    // out at once), "unplug" and "plug" take it away and bring it back.
    enum class Control { Done, Unknown, KernelRefused };
    [[nodiscard]] Control control(const std::string& line);
    bool deviceCreated() const { return device_ != nullptr; }

private:
    bool create();
    bool destroy();

    EmulatedMouse& mouse_;
    KernelSink toKernel_;
    WakeSignal presenceChanged_;
    std::unique_ptr<HidDevice> device_; // the mouse's handle while the kernel's device exists
};

// Names the mouse's ids and its interface's report descriptor to the kernel.
uhid_event uhidCreateEvent(EmulatedMouse& mouse);
// One input report, report id first.
uhid_event uhidInputEvent(std::span<const std::uint8_t> report);
// The kernel's answer-less events ("start", "open", ...) and the requests, in words for the log.
const char* uhidEventName(std::uint32_t type);

} // namespace vkm

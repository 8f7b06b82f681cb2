#include "virtual_mouse/uhid_bridge.h"

#include "device/feature_report.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <linux/input.h>

namespace vkm {

namespace {

constexpr const char* DeviceName = "VKM4207x emulated mouse";
constexpr std::size_t LongestReply = 64; // room for replies longer than 8 bytes, which a faulty mouse gives

uhid_event emptyEvent(std::uint32_t type)
{
    uhid_event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    return event;
}

// Feature reports only: the mouse has no output reports, and its input reports are sent, not fetched.
uhid_event answerGetReport(const uhid_get_report_req& request, HidDevice* device)
{
    uhid_event reply = emptyEvent(UHID_GET_REPORT_REPLY);
    reply.u.get_report_reply.id = request.id;
    reply.u.get_report_reply.err = EIO;
    if (!device || request.rtype != UHID_FEATURE_REPORT)
        return reply;
    std::array<std::uint8_t, LongestReply> report{};
    report[0] = request.rnum;
    const int count = device->getFeature(report);
    if (count < 0)
        return reply;
    // The kernel hands the reply to the reader as it is, so it starts with the report id like every frame.
    reply.u.get_report_reply.err = 0;
    reply.u.get_report_reply.size = static_cast<std::uint16_t>(count);
    std::copy_n(report.begin(), count, reply.u.get_report_reply.data);
    return reply;
}

// The kernel passes the report as the caller wrote it, report id first.
uhid_event answerSetReport(const uhid_set_report_req& request, HidDevice* device)
{
    uhid_event reply = emptyEvent(UHID_SET_REPORT_REPLY);
    reply.u.set_report_reply.id = request.id;
    const std::size_t size = std::min<std::size_t>(request.size, UHID_DATA_MAX);
    const bool accepted = device && request.rtype == UHID_FEATURE_REPORT &&
                          device->setFeature(std::span<const std::uint8_t>(request.data, size));
    reply.u.set_report_reply.err = accepted ? 0 : EIO;
    return reply;
}

// The path of the mouse's first interface, empty while it is gone.
std::string mousePath(EmulatedMouse& mouse)
{
    for (const HidInterfaceInfo& info : mouse.enumerate())
        if (info.vendorId == EmulatedMouse::DefaultVendorId && info.productId == EmulatedMouse::DefaultProductId)
            return info.path;
    return {};
}

} // namespace

uhid_event uhidCreateEvent(EmulatedMouse& mouse)
{
    uhid_event event = emptyEvent(UHID_CREATE2);
    uhid_create2_req& create = event.u.create2;
    std::strncpy(reinterpret_cast<char*>(create.name), DeviceName, sizeof create.name - 1);
    const std::vector<std::uint8_t> descriptor = mouse.reportDescriptor(0);
    create.rd_size = static_cast<std::uint16_t>(std::min<std::size_t>(descriptor.size(), sizeof create.rd_data));
    std::copy_n(descriptor.begin(), create.rd_size, create.rd_data);
    create.bus = BUS_USB; // the kernel names the device 0003:VVVV:PPPP.N, as it names the mouse on USB
    create.vendor = EmulatedMouse::DefaultVendorId;
    create.product = EmulatedMouse::DefaultProductId;
    create.version = 0x0100;
    return event;
}

uhid_event uhidInputEvent(std::span<const std::uint8_t> report)
{
    uhid_event event = emptyEvent(UHID_INPUT2);
    event.u.input2.size = static_cast<std::uint16_t>(std::min<std::size_t>(report.size(), UHID_DATA_MAX));
    std::copy_n(report.begin(), event.u.input2.size, event.u.input2.data);
    return event;
}

const char* uhidEventName(std::uint32_t type)
{
    switch (type) {
    case UHID_START:
        return "start";
    case UHID_STOP:
        return "stop";
    case UHID_OPEN:
        return "open";
    case UHID_CLOSE:
        return "close";
    case UHID_OUTPUT:
        return "output";
    case UHID_GET_REPORT:
        return "get-report";
    case UHID_SET_REPORT:
        return "set-report";
    default:
        return "other";
    }
}

UhidBridge::UhidBridge(EmulatedMouse& mouse, KernelSink toKernel) : mouse_(mouse), toKernel_(std::move(toKernel))
{
    // Called with the mouse locked, from whichever thread changed its presence: only a signal is raised.
    mouse_.setPresenceWatcher([this](bool) { presenceChanged_.raise(); });
}

UhidBridge::~UhidBridge()
{
    mouse_.setPresenceWatcher({});
}

bool UhidBridge::create()
{
    OpenStatus status = OpenStatus::Failed;
    const std::string path = mousePath(mouse_);
    device_ = path.empty() ? nullptr : mouse_.open(path, status);
    if (!device_)
        return true; // gone again meanwhile: its return raises the signal once more
    if (toKernel_(uhidCreateEvent(mouse_)))
        return true;
    device_.reset();
    return false;
}

bool UhidBridge::destroy()
{
    device_.reset();
    return toKernel_(emptyEvent(UHID_DESTROY));
}

bool UhidBridge::followPresence()
{
    presenceChanged_.clear();
    // Every departure happens during a request or a control line, which follow it at once, so a device that
    // exists belongs to the mouse's present generation; only returns arrive from another thread.
    const bool present = mouse_.present();
    if (present == (device_ != nullptr))
        return true;
    return present ? create() : destroy();
}

int UhidBridge::inputDescriptor() const
{
    return device_ ? device_->inputDescriptor() : -1;
}

bool UhidBridge::forwardInput()
{
    if (!device_)
        return true;
    std::array<std::uint8_t, LongestReply> report{};
    int count = 0;
    while ((count = device_->readInput(report, 0)) > 0)
        if (!toKernel_(uhidInputEvent(std::span(report).first(count))))
            return false;
    return true;
}

bool UhidBridge::handle(const uhid_event& event)
{
    switch (event.type) {
    // A restart command, or a fault that makes the mouse vanish, takes it away: the kernel's device goes
    // after the answer.
    case UHID_GET_REPORT: {
        const bool answered = toKernel_(answerGetReport(event.u.get_report, device_.get()));
        return followPresence() && answered;
    }
    case UHID_SET_REPORT: {
        const bool answered = toKernel_(answerSetReport(event.u.set_report, device_.get()));
        return followPresence() && answered;
    }
    default:
        return true;
    }
}

UhidBridge::Control UhidBridge::control(const std::string& line)
{
    if (line == "dpi")
        mouse_.pressDpiButton();
    else if (line == "profile")
        mouse_.pressProfileButton();
    else if (line == "unplug")
        mouse_.unplug();
    else if (line == "plug")
        mouse_.plug();
    else
        return Control::Unknown;
    return followPresence() && forwardInput() ? Control::Done : Control::KernelRefused;
}

} // namespace vkm

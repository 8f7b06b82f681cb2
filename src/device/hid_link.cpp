/*
 * Keeps the connection to one mouse and reports each exchange's outcome. findDevice drops the old
 * connection, opens each listed interface with the searched ids, and keeps the handles that pass
 * its probes, plus a separate handle for input reports. Sends and fetches go through those
 * handles, and each failure is counted and described by noteFailure so that FailureWatch can tell
 * whether an operation was complete. The event handle is the only member the reader thread
 * reaches: it sits behind a mutex, and every change calls the watcher.
 */
#include "device/hid_link.h"

#include <algorithm>

namespace vkm {

namespace {
// With no descriptor to poll, a raised wake-up is noticed after at most one slice of this length.
constexpr int DescriptorlessSliceMs = 100;
} // namespace

HidLink::HidLink(HidBackend& backend) : backend_(backend)
{
    // Before any fetch, the reply already reads as a failed one.
    reply_.fill(0xFF);
}

int HidLink::countInterfaces()
{
    return static_cast<int>(backend_.enumerate().size());
}

bool HidLink::findDevice(std::uint32_t vendorId, std::uint32_t productId, std::uint32_t& version)
{
    // A search that matches nothing leaves no handles from an earlier search, and version_ stays
    // at 0x100.
    disconnect();
    version_ = 0x100;
    bool found = false;
    permissionDenied_ = false;
    for (const HidInterfaceInfo& info : backend_.enumerate()) {
        // Interfaces are judged by what the system lists, so unrelated devices are never opened.
        if (info.featureReportLength != FeatureReportLength || info.vendorId != vendorId || info.productId != productId)
            continue;
        OpenStatus status = OpenStatus::Failed;
        std::shared_ptr<HidDevice> handle = backend_.open(info.path, status);
        if (!handle) {
            // Stays set if any matching interface was refused for permission, even when a later
            // one opens.
            permissionDenied_ = permissionDenied_ || status == OpenStatus::PermissionDenied;
            continue;
        }
        OpenStatus eventStatus = OpenStatus::Failed;
        // A second open of the same interface for the reader thread; a failed open stores null,
        // and each matching interface replaces the previous event handle.
        setEventHandle(backend_.open(info.path, eventStatus));

        found = true;
        version = info.version;
        version_ = info.version;
        vendorId_ = info.vendorId;
        productId_ = info.productId;
        featureReportLength_ = info.featureReportLength;
        inputReportLength_ = info.inputReportLength;

        FeatureReport probe{report_id::Command, command::DeviceInfo};
        // A failed probe does not clear a handle kept from an earlier interface; one handle may
        // serve as both command and data handle.
        if (handle->setFeature(probe))
            commandHandle_ = handle;
        FeatureReport fetch{report_id::Data};
        if (handle->getFeature(fetch) == FeatureReportLength)
            dataHandle_ = handle;
    }
    return found;
}

void HidLink::noteFailure(Failure cause, const QString& failure, const QString& driverText)
{
    ++failureCount_;
    lastFailureCause_ = cause;
    lastDriverText_ = driverText;
    // For example, failure "the mouse refused a data report" with driver text "timeout" becomes
    // "the mouse refused a data report (timeout)".
    lastFailure_ = driverText.isEmpty() ? failure : QStringLiteral("%1 (%2)").arg(failure, driverText);
}

void HidLink::noteRefusal(const QString& failure, const HidDevice& handle)
{
    const QString driverText = QString::fromStdString(handle.lastError());
    // The system is listed again after the refusal, so a mouse that has just left is reported as
    // unplugged rather than as refusing.
    if (!mouseListed())
        noteFailure(Failure::Unplugged, QStringLiteral("the mouse was unplugged"), driverText);
    else
        noteFailure(Failure::Refused, failure, driverText);
}

bool HidLink::send(HidDevice* handle, const FeatureReport& report, const char* what)
{
    if (!handle) {
        noteFailure(Failure::NotConnected, QStringLiteral("the mouse is not connected"));
        return false;
    }
    if (handle->setFeature(report))
        return true;
    noteRefusal(QStringLiteral("the mouse refused a %1 report").arg(QLatin1String(what)), *handle);
    return false;
}

bool HidLink::sendCommand(const ReportPayload& bytes)
{
    // report_ is shared by sendCommand and sendData, so byte 0 is written on every call.
    report_[0] = report_id::Command;
    std::copy(bytes.begin(), bytes.end(), report_.begin() + 1);
    return send(commandHandle_.get(), report_, "command");
}

bool HidLink::sendData(const ReportPayload& bytes)
{
    report_[0] = report_id::Data;
    std::copy(bytes.begin(), bytes.end(), report_.begin() + 1);
    return send(dataHandle_.get(), report_, "data");
}

const ReportPayload& HidLink::fetchReply()
{
    reply_.fill(0xFF);
    if (!dataHandle_) {
        noteFailure(Failure::NotConnected, QStringLiteral("the mouse is not connected"));
        return reply_;
    }
    // Room for more than one report, so that a reply of the wrong length shows as such.
    std::array<std::uint8_t, 4 * FeatureReportLength> fetch{report_id::Data};
    const int length = dataHandle_->getFeature(fetch);
    // Only an exact 8-byte answer is copied (bytes 1..7); a 16-byte answer counts as WrongLength
    // and leaves the reply at 0xFF.
    if (length == FeatureReportLength)
        std::copy_n(fetch.begin() + 1, reply_.size(), reply_.begin());
    else if (length < 0)
        noteRefusal(QStringLiteral("the mouse refused to answer a fetch"), *dataHandle_);
    else
        noteFailure(Failure::WrongLength, QStringLiteral("the mouse answered a fetch with %1 bytes instead of %2")
                                              .arg(length)
                                              .arg(FeatureReportLength));
    return reply_;
}

int HidLink::readEventReport(std::span<std::uint8_t> buffer, const WakeSignal& wake)
{
    const std::shared_ptr<HidDevice> handle = currentEventHandle();
    if (!handle)
        return -1;
    if (const int device = handle->inputDescriptor(); device >= 0)
        return waitForDeviceOrWake(device, wake) ? handle->readInput(buffer, 0) : 0;
    // A handle without a descriptor is read in slices, looking at the wake-up between them.
    while (!wake.isRaised())
        if (const int count = handle->readInput(buffer, DescriptorlessSliceMs); count != 0)
            return count;
    return 0;
}

void HidLink::setEventHandleWatcher(std::function<void()> watcher)
{
    std::lock_guard lock(eventHandleMutex_);
    eventHandleWatcher_ = std::move(watcher);
}

bool HidLink::mouseListed()
{
    const std::vector<HidInterfaceInfo> all = backend_.enumerate();
    // Matches ids only, so any interface of the connected mouse counts as listed.
    return std::any_of(all.begin(), all.end(), [this](const HidInterfaceInfo& info) {
        return info.vendorId == vendorId_ && info.productId == productId_;
    });
}

std::shared_ptr<HidDevice> HidLink::currentEventHandle() const
{
    std::lock_guard lock(eventHandleMutex_);
    return eventHandle_;
}

void HidLink::setEventHandle(std::shared_ptr<HidDevice> handle)
{
    std::lock_guard lock(eventHandleMutex_);
    eventHandle_ = std::move(handle);
    // The watcher runs with the mutex held, so it must not ask for the event handle itself; the
    // reader's watcher only raises its wake signal.
    if (eventHandleWatcher_)
        eventHandleWatcher_();
}

void HidLink::disconnect()
{
    vendorId_ = 0;
    productId_ = 0;
    commandHandle_.reset();
    dataHandle_.reset();
    // The watcher wakes the reader, which then finds no handle; a read already in progress keeps
    // its own copy of the handle.
    setEventHandle(nullptr);
}

} // namespace vkm

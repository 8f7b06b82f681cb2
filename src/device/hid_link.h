#pragma once

#include "device/feature_report.h"
#include "device/hid_backend.h"
#include "device/wake_signal.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace vkm {

// The connection record: which mouse is connected and the handles that reach it. Every send goes through
// one primitive that refuses an invalid handle; a failed fetch leaves 0xFF bytes in the reply buffer.
class HidLink {
public:
    explicit HidLink(HidBackend& backend);

    // Number of HID interfaces present.
    int countInterfaces();

    // Examines every interface: those with the searched ids and 8-byte feature reports are probed, and the
    // last one passing each probe supplies the command handle (probe 1: command 0x0D accepted) or the data
    // handle (probe 2: a fetch answered), so both may come from different interfaces. True when such an
    // interface exists, even if no probe passed; `version` gets its version number.
    bool findDevice(std::uint32_t vendorId, std::uint32_t productId, std::uint32_t& version);

    // Command report 0x40 + bytes (code and six argument bytes) on the command handle.
    [[nodiscard]] bool sendCommand(const ReportPayload& bytes);
    // Data report 0x41 + seven data bytes on the data handle.
    [[nodiscard]] bool sendData(const ReportPayload& bytes);
    // One fetch on the data handle; the reply holds 0xFF bytes when the fetch failed, could not be made, or
    // the reply was not one whole 8-byte report.
    const ReportPayload& fetchReply();
    // One input report from the event handle, waiting until one arrives or `wake` is raised: the number of
    // bytes read, 0 when woken, -1 when the handle is invalid or the read failed. The only call made from
    // the event reader thread.
    int readEventReport(std::span<std::uint8_t> buffer, const WakeSignal& wake);
    // Called (on the thread that changes it) whenever the event handle is opened or forgotten.
    void setEventHandleWatcher(std::function<void()> watcher);
    // Whether the system lists an interface with the connected mouse's ids.
    bool mouseListed();

    // Back to the disconnected state: ids 0, every handle forgotten.
    void disconnect();

    std::uint32_t vendorId() const { return vendorId_; }
    std::uint32_t productId() const { return productId_; }
    std::uint32_t version() const { return version_; }
    int featureReportLength() const { return featureReportLength_; }
    int inputReportLength() const { return inputReportLength_; }
    bool hasCommandHandle() const { return commandHandle_ != nullptr; }
    bool hasDataHandle() const { return dataHandle_ != nullptr; }
    bool hasEventHandle() const { return currentEventHandle() != nullptr; }
    const ReportPayload& reply() const { return reply_; }
    // Every send or fetch that failed since the link was made: how many, and the last one in plain words
    // (with the driver's own text when it gave one). FailureWatch turns these into a check of one operation.
    int failureCount() const { return failureCount_; }
    const QString& lastFailure() const { return lastFailure_; }
    // What the last failure was, for a message in the user's language, and the driver's own text of it.
    enum class Failure { NotConnected, Refused, WrongLength, Unplugged };
    Failure lastFailureCause() const { return lastFailureCause_; }
    const QString& lastDriverText() const { return lastDriverText_; }
    // Set when the last search found the mouse but the system refused to open it (no udev rule).
    bool permissionDenied() const { return permissionDenied_; }

private:
    [[nodiscard]] bool send(HidDevice* handle, const FeatureReport& report, const char* what);
    void noteFailure(Failure cause, const QString& failure, const QString& driverText = {});
    // A refused report: the mouse refused it, or it left the system (unplugged) in the meantime.
    void noteRefusal(const QString& failure, const HidDevice& handle);
    // The event handle is shared with the reader thread: it is swapped under a lock and read through a copy,
    // so forgetting it never pulls it from under a read in progress.
    std::shared_ptr<HidDevice> currentEventHandle() const;
    void setEventHandle(std::shared_ptr<HidDevice> handle);

    HidBackend& backend_;
    std::uint32_t vendorId_ = 0;
    std::uint32_t productId_ = 0;
    std::uint32_t version_ = 0;
    int featureReportLength_ = 0;
    int inputReportLength_ = 0;
    std::shared_ptr<HidDevice> commandHandle_;
    std::shared_ptr<HidDevice> dataHandle_;
    std::shared_ptr<HidDevice> eventHandle_;
    mutable std::mutex eventHandleMutex_;
    std::function<void()> eventHandleWatcher_;
    FeatureReport report_{};
    ReportPayload reply_{};
    bool permissionDenied_ = false;
    int failureCount_ = 0;
    QString lastFailure_;
    Failure lastFailureCause_ = Failure::NotConnected;
    QString lastDriverText_;
};

// Whether any exchange on the link failed since the watch was made: a read or write of many reports is
// complete only when none did.
class FailureWatch {
public:
    explicit FailureWatch(const HidLink& link) : link_(link), start_(link.failureCount()) {}
    bool failed() const { return link_.failureCount() != start_; }
    QString reason() const { return failed() ? link_.lastFailure() : QString(); }

private:
    const HidLink& link_;
    int start_;
};

} // namespace vkm

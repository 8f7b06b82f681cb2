#pragma once

#include "device/hid_backend.h"
#include "platform/sysfs_descriptor.h"

#include <memory>
#include <mutex>
#include <string>

namespace vkm {

// The real HID interfaces of this machine through hidapi's hidraw backend. Report lengths come from the
// descriptors in sysfs (`sysfsRoot`, "/sys" on a running system); a node whose descriptor cannot be read
// is listed with zero lengths, which no search takes.
class HidapiBackend : public HidBackend {
public:
    explicit HidapiBackend(std::string sysfsRoot = "/sys");
    ~HidapiBackend() override;
    HidapiBackend(const HidapiBackend&) = delete;
    HidapiBackend& operator=(const HidapiBackend&) = delete;

    std::vector<HidInterfaceInfo> enumerate() override;
    // A refused open (EACCES, EPERM) reports PermissionDenied; a node that is gone or fails otherwise, Failed.
    std::unique_ptr<HidDevice> open(const std::string& path, OpenStatus& status) override;

    // The descriptor of one listed interface as enumerate() reads it, with the reason when it is unknown.
    HidrawDescriptor descriptor(const std::string& path) const;
    // The HID library's text for the last failed open, feature report or read; empty when none failed.
    std::string lastError() const;

private:
    struct ErrorSlot {
        std::mutex mutex;
        std::string text;
        void set(std::string error);
    };

    std::string sysfsRoot_;
    // Shared with the open devices, which outlive no backend but may report from the event reader thread.
    std::shared_ptr<ErrorSlot> lastError_;
};

} // namespace vkm

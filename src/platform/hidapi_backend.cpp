#include "platform/hidapi_backend.h"

#include "platform/sysfs_descriptor.h"

#include <hidapi.h>

#include <QString>

#include <cerrno>
#include <set>
#include <unistd.h>

namespace vkm {

namespace {

class HidapiDevice : public HidDevice {
public:
    explicit HidapiDevice(hid_device* device) : device_(device) {}
    ~HidapiDevice() override { hid_close(device_); }
    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    bool setFeature(std::span<const std::uint8_t> report) override
    {
        return hid_send_feature_report(device_, report.data(), report.size()) == static_cast<int>(report.size());
    }
    int getFeature(std::span<std::uint8_t> report) override
    {
        return hid_get_feature_report(device_, report.data(), report.size());
    }
    std::string lastError() const override
    {
        const wchar_t* text = hid_error(device_);
        return text ? QString::fromWCharArray(text).toStdString() : std::string();
    }
    int readInput(std::span<std::uint8_t> report, int timeoutMs) override
    {
        return hid_read_timeout(device_, report.data(), report.size(), timeoutMs);
    }

private:
    hid_device* device_;
};

} // namespace

HidapiBackend::HidapiBackend() { hid_init(); }

HidapiBackend::~HidapiBackend() { hid_exit(); }

std::vector<HidInterfaceInfo> HidapiBackend::enumerate()
{
    std::vector<HidInterfaceInfo> list;
    std::set<std::string> seen;
    hid_device_info* all = hid_enumerate(0, 0);
    for (const hid_device_info* d = all; d; d = d->next) {
        if (!d->path || !seen.insert(d->path).second)
            continue;
        const ReportLengths lengths = hidrawReportLengths(d->path);
        list.push_back({d->path, d->vendor_id, d->product_id, d->release_number, lengths.feature, lengths.input});
    }
    hid_free_enumeration(all);
    return list;
}

std::unique_ptr<HidDevice> HidapiBackend::open(const std::string& path, OpenStatus& status)
{
    // hidapi reports no reason for a failed open; ask the file system whether it is a matter of permission.
    if (::access(path.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        status = OpenStatus::PermissionDenied;
        return nullptr;
    }
    hid_device* device = hid_open_path(path.c_str());
    if (!device) {
        status = OpenStatus::Failed;
        return nullptr;
    }
    status = OpenStatus::Opened;
    return std::make_unique<HidapiDevice>(device);
}

} // namespace vkm

#include "platform/hidapi_backend.h"

#include <QString>
#include <hidapi.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <set>
#include <unistd.h>

namespace vkm {

namespace {

// hidapi's error texts are wide strings, and older versions give no text at all.
std::string errorText(const wchar_t* text, const char* fallback)
{
    return text ? QString::fromWCharArray(text).toStdString() : std::string(fallback);
}

// Every call hands over the whole frame with the report id in byte 0, and only the whole frame counts:
// a short count is a failure like -1, so a partial reply never passes for a complete one. Input reports are
// read from a descriptor of the handle's own on the same node when it opens (hidraw gives every open file
// each report), so a reader can poll it; otherwise through the library.
class HidapiDevice : public HidDevice {
public:
    using ErrorSink = std::function<void(std::string)>;

    HidapiDevice(hid_device* device, const std::string& path, ErrorSink onError)
        : device_(device), input_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), onError_(std::move(onError))
    {
    }
    ~HidapiDevice() override
    {
        if (input_ >= 0)
            ::close(input_);
        hid_close(device_);
    }
    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    bool setFeature(std::span<const std::uint8_t> report) override
    {
        return complete(hid_send_feature_report(device_, report.data(), report.size()), report.size(),
                        "sending a feature report");
    }
    int getFeature(std::span<std::uint8_t> report) override
    {
        const int count = hid_get_feature_report(device_, report.data(), report.size());
        if (count < 0)
            onError_(errorText(hid_error(device_), "getting a feature report"));
        return count;
    }
    std::string lastError() const override
    {
        const wchar_t* text = hid_error(device_);
        return text ? QString::fromWCharArray(text).toStdString() : std::string();
    }
    int readInput(std::span<std::uint8_t> report, int timeoutMs) override
    {
        if (input_ >= 0)
            return readOwnDescriptor(report, timeoutMs);
        const int count = hid_read_timeout(device_, report.data(), report.size(), timeoutMs);
        if (count < 0)
            onError_(errorText(hid_error(device_), "reading an input report failed"));
        return count;
    }
    int inputDescriptor() const override { return input_; }

private:
    int readOwnDescriptor(std::span<std::uint8_t> report, int timeoutMs)
    {
        pollfd watched{input_, POLLIN, 0};
        if (::poll(&watched, 1, timeoutMs) == 0)
            return 0;
        const ssize_t count = ::read(input_, report.data(), report.size());
        if (count >= 0)
            return static_cast<int>(count);
        if (errno == EAGAIN || errno == EINTR)
            return 0;
        onError_(std::string("read: ") + std::strerror(errno));
        return -1;
    }

    bool complete(int count, std::size_t expected, const char* what)
    {
        if (count == static_cast<int>(expected))
            return true;
        if (count < 0)
            onError_(errorText(hid_error(device_), what));
        else
            onError_(std::string(what) + ": " + std::to_string(count) + " of " + std::to_string(expected) + " bytes");
        return false;
    }

    hid_device* device_;
    int input_;
    ErrorSink onError_;
};

bool refusedByPermission(int error)
{
    return error == EACCES || error == EPERM;
}

} // namespace

void HidapiBackend::ErrorSlot::set(std::string error)
{
    std::lock_guard lock(mutex);
    text = std::move(error);
}

HidapiBackend::HidapiBackend(std::string sysfsRoot)
    : sysfsRoot_(std::move(sysfsRoot)), lastError_(std::make_shared<ErrorSlot>())
{
    if (hid_init() != 0)
        lastError_->set(errorText(hid_error(nullptr), "the HID library could not start"));
}

HidapiBackend::~HidapiBackend()
{
    hid_exit();
}

std::vector<HidInterfaceInfo> HidapiBackend::enumerate()
{
    std::vector<HidInterfaceInfo> list;
    std::set<std::string> seen; // hidapi may list one node once per top-level collection
    hid_device_info* all = hid_enumerate(0, 0);
    for (const hid_device_info* d = all; d; d = d->next) {
        if (!d->path || !seen.insert(d->path).second)
            continue;
        const ReportLengths lengths = descriptor(d->path).lengths;
        list.push_back({d->path, d->vendor_id, d->product_id, d->release_number, lengths.feature, lengths.input});
    }
    hid_free_enumeration(all);
    return list;
}

std::unique_ptr<HidDevice> HidapiBackend::open(const std::string& path, OpenStatus& status)
{
    errno = 0;
    hid_device* device = hid_open_path(path.c_str());
    const int openError = errno; // the open(2) failure, which hidapi leaves in errno
    if (!device) {
        lastError_->set(errorText(hid_error(nullptr), "the device could not be opened"));
        // When errno was lost on the way, ask the file system whether it is a matter of permission.
        const bool denied =
            refusedByPermission(openError) || (openError != ENOENT && openError != ENODEV && openError != ENXIO &&
                                               ::access(path.c_str(), R_OK | W_OK) != 0 && refusedByPermission(errno));
        status = denied ? OpenStatus::PermissionDenied : OpenStatus::Failed;
        return nullptr;
    }
    status = OpenStatus::Opened;
    std::weak_ptr<ErrorSlot> slot = lastError_;
    return std::make_unique<HidapiDevice>(device, path, [slot](std::string error) {
        if (const std::shared_ptr<ErrorSlot> s = slot.lock())
            s->set(std::move(error));
    });
}

HidrawDescriptor HidapiBackend::descriptor(const std::string& path) const
{
    return readHidrawDescriptor(sysfsRoot_, path);
}

std::string HidapiBackend::lastError() const
{
    std::lock_guard lock(lastError_->mutex);
    return lastError_->text;
}

} // namespace vkm

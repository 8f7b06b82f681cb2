/*
 * Implements hidapi's C entry points over the live FakeHidLibrary, so the real hidapi backend
 * links against it in tests. Constructing a FakeHidLibrary makes it the served instance, and
 * destroying it clears that pointer. Each C function checks the pointer and fails, or lists
 * nothing, when no instance is served. Each hid_device_ owns the HidDevice opened through the
 * backend and its own last error text, while a failed open with no handle writes its text to
 * globalError. Sends, fetches and reads first honour a result forced for their kind of call,
 * otherwise reach the device, and every outcome is recorded for the tests.
 */
#include "fake_hidapi.h"

#include <hidapi.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

using vkm::HidDevice;
using vkm::HidInterfaceInfo;
using vkm::OpenStatus;
using vkm::test::FakeHidLibrary;

// The handle hidapi hands out: it owns the opened backend device and the text hid_error returns
// for it.
struct hid_device_ {
    std::unique_ptr<HidDevice> device;
    std::wstring error; // empty: no failure yet
};

namespace {

// Set by FakeHidLibrary's constructor and cleared by its destructor.
FakeHidLibrary* servingLibrary = nullptr;
// Error text for failures that have no handle; in this code only a failed open writes it.
std::wstring globalError;
const std::string NodePrefix = "/dev/hidraw";

std::wstring wide(const std::string& text)
{
    // Copies each char into one wchar_t.
    return std::wstring(text.begin(), text.end());
}

// Stores the text for hid_error, sets errno and returns -1, which the callers hand back as their
// result.
int fail(hid_device* dev, const std::wstring& error, int errorNumber)
{
    dev->error = error;
    errno = errorNumber;
    return -1;
}

} // namespace

namespace vkm::test {

FakeHidLibrary::FakeHidLibrary(HidBackend& devices) : devices_(devices)
{
    // Becomes the served instance and drops any global error text left from an earlier one.
    servingLibrary = this;
    globalError.clear();
}

FakeHidLibrary::~FakeHidLibrary()
{
    servingLibrary = nullptr;
    globalError.clear();
}

FakeHidLibrary* FakeHidLibrary::current()
{
    return servingLibrary;
}

void FakeHidLibrary::forceResult(Call call, int result, const std::wstring& error)
{
    forced_[call] = {result, error};
}

void FakeHidLibrary::clearForcedResults()
{
    forced_.clear();
}

const FakeHidLibrary::Forced* FakeHidLibrary::forced(Call call) const
{
    const auto it = forced_.find(call);
    return it == forced_.end() ? nullptr : &it->second;
}

std::string FakeHidLibrary::nodeOf(const std::string& backendPath)
{
    // The first time a backend path is seen, it gets the count of paths seen before it, so the
    // first is /dev/hidraw0. try_emplace leaves an existing number alone, so a path keeps its node
    // across listings.
    const auto [it, added] = nodeNumbers_.try_emplace(backendPath, static_cast<int>(nodeNumbers_.size()));
    return NodePrefix + std::to_string(it->second);
}

std::vector<HidInterfaceInfo> FakeHidLibrary::listInterfaces()
{
    // Renames each path to its node, then runs afterEnumerate, so anything it unplugs is still in
    // the returned list.
    std::vector<HidInterfaceInfo> list = devices_.enumerate();
    for (HidInterfaceInfo& info : list)
        info.path = nodeOf(info.path);
    if (afterEnumerate)
        afterEnumerate();
    return list;
}

std::unique_ptr<HidDevice> FakeHidLibrary::openNode(const std::string& node, OpenStatus& status)
{
    // Status starts as Failed, so a node that nodeOf never handed out fails as Failed; a known
    // node is opened by the backend, which sets the status.
    status = OpenStatus::Failed;
    for (const auto& [backendPath, number] : nodeNumbers_)
        if (NodePrefix + std::to_string(number) == node)
            return devices_.open(backendPath, status);
    return nullptr;
}

void FakeHidLibrary::record(Call call, const std::uint8_t* bytes, std::size_t length, int result)
{
    // Copies the bytes so the record stays valid after the caller's buffer changes.
    calls_.push_back({call, std::vector<std::uint8_t>(bytes, bytes + length), result});
}

} // namespace vkm::test

extern "C" {

int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    // Tracks init and exit only for tests to inspect; both calls return 0 either way.
    if (servingLibrary)
        servingLibrary->setInitialised(true);
    return 0;
}

int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    if (servingLibrary)
        servingLibrary->setInitialised(false);
    return 0;
}

struct hid_device_info HID_API_EXPORT* HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    if (!servingLibrary)
        return nullptr;
    hid_device_info* head = nullptr;
    hid_device_info** tail = &head;
    for (const HidInterfaceInfo& info : servingLibrary->listInterfaces()) {
        // A zero vendor or product id matches any device.
        if ((vendor_id && vendor_id != info.vendorId) || (product_id && product_id != info.productId))
            continue;
        // Entries come from new, strdup and wcsdup, matching the delete and free calls in
        // hid_free_enumeration.
        auto* entry = new hid_device_info{};
        entry->path = strdup(info.path.c_str());
        entry->vendor_id = info.vendorId;
        entry->product_id = info.productId;
        entry->release_number = info.version;
        // As the library lists a device without a USB parent (made through uhid): no interface number, no
        // bus type, empty strings. Nothing may depend on them.
        entry->interface_number = -1;
        entry->bus_type = HID_API_BUS_UNKNOWN;
        entry->manufacturer_string = wcsdup(L"");
        entry->product_string = wcsdup(L"");
        entry->serial_number = wcsdup(L"");
        *tail = entry;
        // tail always points at the last next field, so the list keeps the backend's order.
        tail = &entry->next;
    }
    return head;
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info* devs)
{
    while (devs) {
        hid_device_info* next = devs->next;
        free(devs->path);
        free(devs->manufacturer_string);
        free(devs->product_string);
        free(devs->serial_number);
        delete devs;
        devs = next;
    }
}

HID_API_EXPORT hid_device* HID_API_CALL hid_open_path(const char* path)
{
    OpenStatus status = OpenStatus::Failed;
    std::unique_ptr<HidDevice> device = servingLibrary ? servingLibrary->openNode(path, status) : nullptr;
    if (!device) {
        // PermissionDenied maps to EACCES and any other status to ENOENT; the text goes to the
        // global error because there is no handle.
        const bool refused = status == OpenStatus::PermissionDenied;
        globalError = L"Failed to open a device with path '" + wide(path) + L"': " +
                      (refused ? L"Permission denied" : L"No such file or directory");
        errno = refused ? EACCES : ENOENT;
        return nullptr;
    }
    // Counts the handle so tests can check that each open is matched by a close.
    servingLibrary->countHandle(+1);
    return new hid_device_{std::move(device), {}};
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device* dev)
{
    if (!dev)
        return;
    // The handle is freed even with no served instance; only the count is skipped.
    if (servingLibrary)
        servingLibrary->countHandle(-1);
    delete dev;
}

int HID_API_EXPORT HID_API_CALL hid_send_feature_report(hid_device* dev, const unsigned char* data, size_t length)
{
    if (!servingLibrary || !dev)
        return -1;
    // Success returns the whole length, report id byte included.
    int result = static_cast<int>(length);
    // A forced result replaces the device: a negative one fails with EIO and the forced text, any
    // other is returned although nothing was sent. A refused setFeature fails with EPIPE.
    if (const FakeHidLibrary::Forced* forced = servingLibrary->forced(FakeHidLibrary::Call::SendFeature)) {
        result = forced->result < 0 ? fail(dev, forced->error, EIO) : forced->result;
    } else if (!dev->device->setFeature({data, length})) {
        result = fail(dev, L"ioctl (SFEATURE): Broken pipe", EPIPE);
    }
    // Every send is recorded with the bytes handed over, whether it failed or not.
    servingLibrary->record(FakeHidLibrary::Call::SendFeature, data, length, result);
    return result;
}

int HID_API_EXPORT HID_API_CALL hid_get_feature_report(hid_device* dev, unsigned char* data, size_t length)
{
    // A zero-length buffer cannot hold even the report id byte, so the call fails at once.
    if (!servingLibrary || !dev || length == 0)
        return -1;
    int result = static_cast<int>(length);
    if (const FakeHidLibrary::Forced* forced = servingLibrary->forced(FakeHidLibrary::Call::GetFeature)) {
        // A short reply hands back the report id alone; the rest of the caller's buffer stays as it was.
        result = forced->result < 0 ? fail(dev, forced->error, EIO) : forced->result;
    } else if ((result = dev->device->getFeature({data, length})) < 0) {
        result = fail(dev, L"ioctl (GFEATURE): Broken pipe", EPIPE);
    }
    // The report as the device handed it back: as long as the count says, or the caller's buffer on failure.
    servingLibrary->record(FakeHidLibrary::Call::GetFeature, data, result > 0 ? std::size_t(result) : length, result);
    return result;
}

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds)
{
    if (!servingLibrary || !dev)
        return -1;
    int result = 0;
    if (const FakeHidLibrary::Forced* forced = servingLibrary->forced(FakeHidLibrary::Call::ReadTimeout))
        result = forced->result < 0 ? fail(dev, forced->error, EIO) : forced->result;
    else if ((result = dev->device->readInput({data, length}, milliseconds)) < 0)
        result = fail(dev, L"read: No such device", ENODEV);
    // A failed or empty read records no bytes, since the length is never below zero.
    servingLibrary->record(FakeHidLibrary::Call::ReadTimeout, data, std::max(result, 0), result);
    return result;
}

HID_API_EXPORT const wchar_t* HID_API_CALL hid_error(hid_device* dev)
{
    // Like the older library versions, no text at all when nothing failed.
    const std::wstring& text = dev ? dev->error : globalError;
    // The returned pointer points into the handle's or the global string, so it stays valid only
    // until that string changes or the handle is freed.
    return text.empty() ? nullptr : text.c_str();
}

} // extern "C"

#pragma once

#include "device/hid_backend.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vkm::test {

// The HID library as the tests see it: hidapi's C functions (hid_init, hid_enumerate, hid_open_path,
// hid_send_feature_report, hid_get_feature_report, hid_read_timeout, hid_error, hid_close, ...) served from
// a HidBackend, normally the emulated mouse with its fault switches. The real hidapi backend links against
// it in tests, so it runs without hardware and none can be reached.
//
// It behaves where the library differs from the backend interface: interfaces are listed as
// "/dev/hidrawN" as the library lists a device made through uhid (interface number -1, bus type 0, empty
// strings); byte 0 of every report is the report id and counts in lengths and results; results are
// byte counts or -1; a failure leaves a text for hid_error; a failed open leaves errno (EACCES when the
// device refuses this user, ENOENT when the node is gone). One instance serves at a time; without one,
// every call fails as on a machine without HID devices.
class FakeHidLibrary {
public:
    enum class Call { SendFeature, GetFeature, ReadTimeout };
    struct Record {
        Call call;
        std::vector<std::uint8_t> bytes; // as handed over (sends) or as handed back (fetches, reads)
        int result;
    };

    explicit FakeHidLibrary(HidBackend& devices);
    ~FakeHidLibrary();
    FakeHidLibrary(const FakeHidLibrary&) = delete;
    FakeHidLibrary& operator=(const FakeHidLibrary&) = delete;

    // Every later call of this kind returns `result` without reaching the device: a short count (a fetch
    // then hands back only the report id), or -1 with `error` as hid_error's text.
    void forceResult(Call call, int result, const std::wstring& error = L"");
    void clearForcedResults();
    // Runs inside each hid_enumerate after the list is made: whatever it unplugs is listed but gone.
    std::function<void()> afterEnumerate;

    const std::vector<Record>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    int openHandles() const { return openHandles_; }
    bool initialised() const { return initialised_; }
    // The node the library lists for the backend's interface `backendPath`.
    std::string nodeOf(const std::string& backendPath);

    // --- Served to the C functions ---
    static FakeHidLibrary* current();
    struct Forced {
        int result;
        std::wstring error;
    };
    std::vector<HidInterfaceInfo> listInterfaces();
    std::unique_ptr<HidDevice> openNode(const std::string& node, OpenStatus& status);
    const Forced* forced(Call call) const;
    void record(Call call, const std::uint8_t* bytes, std::size_t length, int result);
    void setInitialised(bool on) { initialised_ = on; }
    void countHandle(int change) { openHandles_ += change; }

private:
    HidBackend& devices_;
    std::map<std::string, int> nodeNumbers_; // backend path -> N of /dev/hidrawN, stable across listings
    std::map<Call, Forced> forced_;
    std::vector<Record> calls_;
    int openHandles_ = 0;
    bool initialised_ = false;
};

} // namespace vkm::test

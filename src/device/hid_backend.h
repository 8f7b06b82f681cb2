#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vkm {

// One HID interface as the system lists it. Report lengths count the report-id byte, as the frames do.
struct HidInterfaceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t version = 0;
    int featureReportLength = 0;
    int inputReportLength = 0;
};

enum class OpenStatus { Opened, PermissionDenied, Failed };

// One open handle to an interface.
class HidDevice {
public:
    virtual ~HidDevice() = default;
    // Sends a feature report (byte 0 = report id). True when the driver accepted all of it.
    [[nodiscard]] virtual bool setFeature(std::span<const std::uint8_t> report) = 0;
    // Gets a feature report into `report`, which may be longer than the report; byte 0 holds the report id on
    // entry. The number of bytes the device returned (report id included), or -1 when the driver refused.
    virtual int getFeature(std::span<std::uint8_t> report) = 0;
    // The driver's own words for the last failure on this handle, or empty when it has none.
    virtual std::string lastError() const { return {}; }
    // Waits up to timeoutMs for one input report: the number of bytes read, 0 on timeout, -1 on error.
    virtual int readInput(std::span<std::uint8_t> report, int timeoutMs) = 0;
    // A descriptor that polls readable while an input report waits (or the device is gone), so a reader can
    // sleep until then; -1 when the handle has none.
    virtual int inputDescriptor() const { return -1; }
};

// Where HID interfaces come from: the real system (hidapi) or the emulated mouse.
class HidBackend {
public:
    virtual ~HidBackend() = default;
    virtual std::vector<HidInterfaceInfo> enumerate() = 0;
    // Opens the interface at `path`; null with `status` saying why when it cannot.
    virtual std::unique_ptr<HidDevice> open(const std::string& path, OpenStatus& status) = 0;
};

} // namespace vkm

#pragma once

#include "device/hid_backend.h"

namespace vkm {

// The real HID interfaces of this machine through hidapi's hidraw backend.
class HidapiBackend : public HidBackend {
public:
    HidapiBackend();
    ~HidapiBackend() override;
    HidapiBackend(const HidapiBackend&) = delete;
    HidapiBackend& operator=(const HidapiBackend&) = delete;

    std::vector<HidInterfaceInfo> enumerate() override;
    std::unique_ptr<HidDevice> open(const std::string& path, OpenStatus& status) override;
};

} // namespace vkm

#pragma once

#include "device/emulated_mouse.h"
#include "platform/udev_hotplug.h"

namespace vkm {

// The emulated mouse's comings and goings as device events, the way udev announces a real mouse's hidraw
// node, so the editor runs the same notified monitor with --emulate.
class EmulatedHotplugSource : public HotplugSource {
public:
    explicit EmulatedHotplugSource(EmulatedMouse& mouse);
    ~EmulatedHotplugSource() override;
    EmulatedHotplugSource(const EmulatedHotplugSource&) = delete;
    EmulatedHotplugSource& operator=(const EmulatedHotplugSource&) = delete;

    int descriptor() const override { return pipe_[0]; }
    std::optional<HotplugEvent> receive() override;

private:
    EmulatedMouse& mouse_;
    int pipe_[2] = {-1, -1};
};

} // namespace vkm

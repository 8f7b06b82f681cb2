#include "platform/desktop_pointer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace vkm {

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

struct PropertyShape {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
};

// The type, format and length of one device property; nothing when the device does not have it.
std::optional<PropertyShape> propertyShape(Display* display, int device, Atom property, long length)
{
    PropertyShape shape;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found = XIGetProperty(display, device, property, 0, length, False, AnyPropertyType, &shape.type,
                                     &shape.format, &shape.count, &after, &data) == Success &&
                       shape.type != None;
    if (data)
        XFree(data);
    return found ? std::optional(shape) : std::nullopt;
}

// Sets an existing float property (libinput Accel Speed) of one device; false when the device has none.
bool setFloatProperty(Display* display, int device, Atom property, float value)
{
    const std::optional<PropertyShape> shape = propertyShape(display, device, property, 1);
    if (!shape)
        return false;
    long bits = 0;
    static_assert(sizeof(float) <= sizeof(long));
    std::memcpy(&bits, &value, sizeof(float));
    XIChangeProperty(display, device, property, shape->type, 32, XIPropModeReplace,
                     reinterpret_cast<unsigned char*>(&bits), 1);
    return true;
}

// libinput Accel Profile Enabled: adaptive, flat (and custom on newer drivers), one byte each.
bool setProfile(Display* display, int device, Atom property, bool adaptive)
{
    const std::optional<PropertyShape> shape = propertyShape(display, device, property, 4);
    if (!shape || shape->type != XA_INTEGER || shape->format != 8 || shape->count < 2)
        return false;
    std::vector<unsigned char> profile(shape->count, 0);
    profile[adaptive ? 0 : 1] = 1;
    XIChangeProperty(display, device, property, XA_INTEGER, 8, XIPropModeReplace, profile.data(), int(shape->count));
    return true;
}

} // namespace

DesktopPointerReach applyToX11(const PointerSettings& settings)
{
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return {};
    DesktopPointerReach reach;
    const Atom speed = XInternAtom(display.get(), "libinput Accel Speed", True);
    const Atom profile = XInternAtom(display.get(), "libinput Accel Profile Enabled", True);
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display.get(), XIAllDevices, &count);
    for (int i = 0; devices && i < count; ++i) {
        if (devices[i].use != XISlavePointer)
            continue;
        if (speed != None &&
            setFloatProperty(display.get(), devices[i].deviceid, speed, float(desktopPointerSpeed(settings))))
            reach.speed = true;
        if (profile != None && setProfile(display.get(), devices[i].deviceid, profile, settings.acceleration()))
            reach.acceleration = true;
    }
    if (devices)
        XIFreeDeviceInfo(devices);
    if (!reach.acceleration) {
        // The core pointer control knows acceleration only: a factor above a threshold.
        const int threshold = std::max(1, settings.accelerationTriple()[1]);
        XChangePointerControl(display.get(), True, True, settings.acceleration() ? 2 : 1, 1,
                              settings.acceleration() ? threshold : 1);
        reach.acceleration = true;
    }
    XSync(display.get(), False);
    return reach;
}

} // namespace vkm

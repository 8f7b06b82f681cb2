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
    std::vector<long> items; // as Xlib hands them out: bytes and 32-bit values alike in longs
};

// The type, format and first `length` items of one device property; nothing when the device does not have it.
std::optional<PropertyShape> property(Display* display, int device, Atom name, long length)
{
    PropertyShape shape;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found = XIGetProperty(display, device, name, 0, length, False, AnyPropertyType, &shape.type,
                                     &shape.format, &count, &after, &data) == Success &&
                       shape.type != None;
    for (unsigned long i = 0; found && i < count; ++i)
        shape.items.push_back(shape.format == 8 ? long(data[i]) : reinterpret_cast<const long*>(data)[i]);
    if (data)
        XFree(data);
    return found ? std::optional(shape) : std::nullopt;
}

// Whether the device now holds `items` in the property: a driver may refuse a value it cannot take.
bool holds(Display* display, int device, Atom name, const std::vector<long>& items)
{
    XSync(display, False);
    const std::optional<PropertyShape> now = property(display, device, name, long(items.size()));
    if (!now || now->items.size() != items.size())
        return false;
    for (std::size_t i = 0; i < items.size(); ++i)
        if ((now->items[i] & 0xFFFFFFFF) != (items[i] & 0xFFFFFFFF))
            return false;
    return true;
}

// Sets an existing float property (libinput Accel Speed) of one device; true when the device then holds it.
bool setFloatProperty(Display* display, int device, Atom name, float value)
{
    const std::optional<PropertyShape> shape = property(display, device, name, 1);
    if (!shape)
        return false;
    long bits = 0;
    static_assert(sizeof(float) <= sizeof(long));
    std::memcpy(&bits, &value, sizeof(float));
    XIChangeProperty(display, device, name, shape->type, 32, XIPropModeReplace, reinterpret_cast<unsigned char*>(&bits),
                     1);
    return holds(display, device, name, {bits});
}

// libinput Accel Profile Enabled: adaptive, flat (and custom on newer drivers), one byte each; true when the
// device then holds the profile.
bool setProfile(Display* display, int device, Atom name, bool adaptive)
{
    const std::optional<PropertyShape> shape = property(display, device, name, 4);
    if (!shape || shape->type != XA_INTEGER || shape->format != 8 || shape->items.size() < 2)
        return false;
    std::vector<unsigned char> profile(shape->items.size(), 0);
    profile[adaptive ? 0 : 1] = 1;
    XIChangeProperty(display, device, name, XA_INTEGER, 8, XIPropModeReplace, profile.data(), int(profile.size()));
    return holds(display, device, name, std::vector<long>(profile.begin(), profile.end()));
}

// The core pointer control knows acceleration only: a factor above a threshold. True when the server then
// holds it.
bool setCoreAcceleration(Display* display, const PointerSettings& settings)
{
    const int numerator = settings.acceleration() ? 2 : 1;
    const int threshold = settings.acceleration() ? std::max(1, settings.accelerationTriple()[1]) : 1;
    XChangePointerControl(display, True, True, numerator, 1, threshold);
    int nowNumerator = 0;
    int nowDenominator = 0;
    int nowThreshold = 0;
    XGetPointerControl(display, &nowNumerator, &nowDenominator, &nowThreshold);
    return nowNumerator == numerator && nowDenominator == 1 && nowThreshold == threshold;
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
    if (!reach.acceleration)
        reach.acceleration = setCoreAcceleration(display.get(), settings);
    return reach;
}

} // namespace vkm

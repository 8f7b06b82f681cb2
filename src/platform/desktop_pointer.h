#pragma once

#include "settings/pointer_settings.h"

namespace vkm {

// Which of the pointer settings reached the desktop.
struct DesktopPointerReach {
    bool speed = false;
    bool acceleration = false;
    bool doubleClick = false;
    DesktopPointerReach& operator|=(const DesktopPointerReach& other)
    {
        speed |= other.speed;
        acceleration |= other.acceleration;
        doubleClick |= other.doubleClick;
        return *this;
    }
};

// The speed step as the -1..1 pointer speed of libinput and GNOME: step 6 (sensitivity 10) is 0.
double desktopPointerSpeed(const PointerSettings& settings);

// On the X display named by DISPLAY: every pointer device with libinput properties takes the speed and the
// acceleration profile (adaptive or flat); without such devices the core pointer control takes the
// acceleration (2/1 from threshold 1 when on, 1/1 when off). Nothing when no X display can be opened.
DesktopPointerReach applyToX11(const PointerSettings& settings);

// GNOME's mouse settings (speed, acceleration profile, double-click time) when their schema is installed.
DesktopPointerReach applyToGnome(const PointerSettings& settings);

} // namespace vkm

#pragma once

#include "device/emulated_mouse.h"

#include <QString>

namespace vkm {

// Faults of the emulated mouse named in words, so that anyone can reproduce a report from the command line
// (vkm-ctl and vkm-editor take them as --fault=LIST). LIST is comma-separated:
//   vanish-after:N       the mouse is unplugged after N more feature reports
//   short-reply-after:N  after N fetches, replies hold 5 bytes instead of 8
//   long-reply-after:N   after N fetches, replies hold 12 bytes instead of 8
//   refuse-fetch-after:N after N fetches, every fetch is refused
//   refuse-data-after:N  after N data reports, every data report (the bytes of a stored write) is refused
//   flash                the mouse answers the device query as a mouse without an I2C stored image
//   no-return            a restart leaves the mouse gone for good
// A failure naming the fault when LIST holds something else; nothing is switched on then.
Result<> applyEmulatedFaults(EmulatedMouse& mouse, const QString& list);

} // namespace vkm

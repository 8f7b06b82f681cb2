#pragma once

#include "device/report_descriptor.h"

#include <string>

namespace vkm {

// What became of reading a hidraw node's report descriptor.
enum class DescriptorState {
    Read,       // lengths are known
    NotHidraw,  // the device path does not name a hidraw node
    Missing,    // sysfs has no descriptor for the node
    Unreadable, // the descriptor exists but cannot be read
    Empty,      // the descriptor holds no bytes
    Truncated,  // the descriptor ends inside an item or an open collection
};

// Report lengths of one hidraw node, or the reason they are unknown (zero lengths then, so a search that
// wants 8-byte feature reports skips the node).
struct HidrawDescriptor {
    DescriptorState state = DescriptorState::Missing;
    ReportLengths lengths;
    std::string file; // the sysfs file that was read, for messages
};

// Reads the descriptor the kernel publishes for `devicePath` ("/dev/hidrawN") at
// <sysfsRoot>/class/hidraw/hidrawN/device/report_descriptor. `sysfsRoot` is "/sys" on a running system.
HidrawDescriptor readHidrawDescriptor(const std::string& sysfsRoot, const std::string& devicePath);

// "missing", "unreadable", ...: why the lengths are unknown, in words.
const char* descriptorStateText(DescriptorState state);

} // namespace vkm

#pragma once

#include "device/report_descriptor.h"

#include <string>

namespace vkm {

// Report lengths of a hidraw node ("/dev/hidrawN") from the descriptor the kernel publishes in sysfs.
// Zero lengths when the descriptor cannot be read.
ReportLengths hidrawReportLengths(const std::string& devicePath);

} // namespace vkm

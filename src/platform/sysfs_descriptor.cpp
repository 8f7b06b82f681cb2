#include "platform/sysfs_descriptor.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace vkm {

ReportLengths hidrawReportLengths(const std::string& devicePath)
{
    const std::size_t slash = devicePath.find_last_of('/');
    const std::string node = slash == std::string::npos ? devicePath : devicePath.substr(slash + 1);
    std::ifstream file("/sys/class/hidraw/" + node + "/device/report_descriptor", std::ios::binary);
    if (!file)
        return {};
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return parseReportDescriptor(bytes);
}

} // namespace vkm

/*
 * Finds the sysfs report descriptor of a /dev/hidrawN node, reads it whole and parses its report
 * lengths, and the result's state records why no lengths came back: not a hidraw path, missing
 * file, read error, empty file or a descriptor the parser did not finish.
 */
#include "platform/sysfs_descriptor.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace vkm {

namespace {

// The kernel never publishes a descriptor longer than this (HID_MAX_DESCRIPTOR_SIZE).
constexpr std::size_t MaxDescriptorBytes = 4096;

// "hidrawN" from "/dev/hidrawN"; empty when the last path element is anything else, so a path can never
// lead the reader out of the hidraw class folder.
std::string hidrawNode(const std::string& devicePath)
{
    // Takes the text after the last slash, so "/dev/hidraw3" gives "hidraw3"; a path with no slash
    // is taken whole.
    const std::size_t slash = devicePath.find_last_of('/');
    const std::string node = slash == std::string::npos ? devicePath : devicePath.substr(slash + 1);
    const std::string prefix = "hidraw";
    // The size check requires at least one digit after the prefix, so "hidraw" alone is refused.
    if (node.size() <= prefix.size() || node.compare(0, prefix.size(), prefix) != 0)
        return {};
    for (std::size_t i = prefix.size(); i < node.size(); ++i)
        if (node[i] < '0' || node[i] > '9')
            return {};
    return node;
}

} // namespace

HidrawDescriptor readHidrawDescriptor(const std::string& sysfsRoot, const std::string& devicePath)
{
    HidrawDescriptor result;
    const std::string node = hidrawNode(devicePath);
    if (node.empty()) {
        result.state = DescriptorState::NotHidraw;
        return result;
    }
    result.file = sysfsRoot + "/class/hidraw/" + node + "/device/report_descriptor";
    const int fd = ::open(result.file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR counts as missing along with ENOENT; any other open failure counts as
        // unreadable.
        result.state = errno == ENOENT || errno == ENOTDIR ? DescriptorState::Missing : DescriptorState::Unreadable;
        return result;
    }
    std::vector<std::uint8_t> bytes(MaxDescriptorBytes);
    std::size_t filled = 0;
    bool failed = false;
    // Reads until end of file or until the buffer is full, retrying on EINTR; a descriptor longer
    // than 4096 bytes is cut at that size.
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);
    if (failed) {
        result.state = DescriptorState::Unreadable;
        return result;
    }
    if (bytes.empty()) {
        result.state = DescriptorState::Empty;
        return result;
    }
    // Lengths are kept only when the parser marks them complete; otherwise result.lengths keeps
    // its default values.
    const ReportLengths lengths = parseReportDescriptor(bytes);
    if (!lengths.complete) {
        result.state = DescriptorState::Truncated;
        return result;
    }
    result.state = DescriptorState::Read;
    result.lengths = lengths;
    return result;
}

const char* descriptorStateText(DescriptorState state)
{
    switch (state) {
    case DescriptorState::Read:
        return "read";
    case DescriptorState::NotHidraw:
        return "not a hidraw node";
    case DescriptorState::Missing:
        return "missing";
    case DescriptorState::Unreadable:
        return "unreadable";
    case DescriptorState::Empty:
        return "empty";
    case DescriptorState::Truncated:
        return "truncated";
    }
    return "";
}

} // namespace vkm

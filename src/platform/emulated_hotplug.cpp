/*
 * Turns the emulated mouse's presence changes into hidraw add and remove events: each change
 * writes one byte into a non-blocking pipe, and each receive() reads one byte back from the read
 * end that descriptor() offers for polling.
 */
#include "platform/emulated_hotplug.h"

#include <fcntl.h>
#include <unistd.h>

namespace vkm {

namespace {
constexpr char Arrived = '+';
constexpr char Left = '-';
constexpr const char* EmulatedNode = "/dev/hidraw-emulated";
} // namespace

EmulatedHotplugSource::EmulatedHotplugSource(EmulatedMouse& mouse) : mouse_(mouse)
{
    // If the pipe cannot be made, both ends stay -1, no watcher is installed and receive() always
    // returns nothing.
    if (::pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    const int writeEnd = pipe_[1];
    mouse_.setPresenceWatcher([writeEnd](bool present) {
        const char event = present ? Arrived : Left;
        [[maybe_unused]] const ssize_t written = ::write(writeEnd, &event, 1);
    });
}

EmulatedHotplugSource::~EmulatedHotplugSource()
{
    mouse_.setPresenceWatcher({});
    for (const int end : pipe_)
        if (end >= 0)
            ::close(end);
}

std::optional<HotplugEvent> EmulatedHotplugSource::receive()
{
    char event = 0;
    if (pipe_[0] < 0 || ::read(pipe_[0], &event, 1) != 1)
        return std::nullopt;
    return HotplugEvent{event == Arrived ? "add" : "remove", "hidraw", EmulatedNode};
}

} // namespace vkm

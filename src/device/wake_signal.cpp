/*
 * Wraps a non-blocking Linux eventfd as a wake-up flag that one thread raises and another waits on
 * with poll, alongside an optional device descriptor.
 */
#include "device/wake_signal.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vkm {

WakeSignal::WakeSignal() : descriptor_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeSignal::~WakeSignal()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void WakeSignal::raise() const
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(descriptor_, &one, sizeof one);
}

void WakeSignal::clear() const
{
    std::uint64_t count = 0;
    // Reading an eventfd counter takes every raise at once and resets it to zero; when the counter
    // is already zero, the non-blocking read fails and the failure is ignored.
    [[maybe_unused]] const ssize_t taken = ::read(descriptor_, &count, sizeof count);
}

bool WakeSignal::isRaised() const
{
    pollfd watched{descriptor_, POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
}

void WakeSignal::wait() const
{
    waitForDeviceOrWake(-1, *this);
}

bool waitForDeviceOrWake(int device, const WakeSignal& wake)
{
    pollfd watched[2] = {{wake.descriptor(), POLLIN, 0}, {device, POLLIN, 0}};
    const nfds_t count = device >= 0 ? 2 : 1;
    while (::poll(watched, count, -1) < 0 && errno == EINTR) {
    }
    return count == 2 && watched[1].revents != 0; // a waiting report goes before a wake-up
}

} // namespace vkm

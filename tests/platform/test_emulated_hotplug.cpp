/*
 * Checks that the hot-plug source built on an emulated mouse announces unplugging and plugging as
 * hidraw "remove" and "add" events, and that a restart command yields both events with no one
 * listing devices in between. Each read first polls the source's descriptor and only then calls
 * receive, so an event is taken only once the descriptor signals it. With nothing pending, receive
 * returns an empty optional. A second unplug of a mouse that is already gone adds no event.
 */
#include "device/emulated_mouse.h"
#include "device/hid_link.h"
#include "platform/emulated_hotplug.h"

#include <gtest/gtest.h>
#include <poll.h>

namespace vkm::test {
namespace {

// The next event the source announces, waiting up to five seconds for it; the action, or "" when none came.
std::string nextAction(EmulatedHotplugSource& source)
{
    // A poll timeout or error returns an empty string, which fails the caller's comparison instead
    // of blocking the test.
    pollfd readable{source.descriptor(), POLLIN, 0};
    if (::poll(&readable, 1, 5000) != 1)
        return {};
    const std::optional<HotplugEvent> event = source.receive();
    EXPECT_TRUE(event && changesHidInterfaces(*event));
    return event ? event->action : std::string();
}

TEST(EmulatedHotplug, ComingsAndGoingsAreAnnouncedAsHidrawEvents)
{
    EmulatedMouse mouse(EmulatedMouse::StoredImage{});
    EmulatedHotplugSource source(mouse);
    EXPECT_FALSE(source.receive()) << "nothing happened yet";

    mouse.unplug();
    EXPECT_EQ(nextAction(source), "remove");
    mouse.unplug(); // already gone: no second event
    mouse.plug();
    EXPECT_EQ(nextAction(source), "add");
    EXPECT_FALSE(source.receive());
}

TEST(EmulatedHotplug, RestartedMouseComesBackByItselfAndSaysSo)
{
    EmulatedMouse mouse(EmulatedMouse::StoredImage{});
    // A 20 ms restart delay keeps the whole remove-then-add sequence well inside nextAction's
    // five-second wait for each event.
    mouse.setRestartDelay(std::chrono::milliseconds(20));
    EmulatedHotplugSource source(mouse);
    HidLink link(mouse);
    std::uint32_t version = 0;
    ASSERT_TRUE(link.findDevice(EmulatedMouse::DefaultVendorId, EmulatedMouse::DefaultProductId, version));
    ASSERT_TRUE(link.sendCommand({command::Restart}));
    EXPECT_EQ(nextAction(source), "remove");
    EXPECT_EQ(nextAction(source), "add") << "announced without anyone listing the devices";
    EXPECT_TRUE(mouse.present());
}

} // namespace
} // namespace vkm::test

/*
 * Exercises ConnectionMonitor over an EmulatedMouse seen through a FlickeringBackend and a
 * HidLink, with MemoryCommands for the read-back and a RecordingHost that logs each check outcome,
 * each loss and each report that no mouse is there. Most tests call tick, checkAtStart or
 * findMouseAgain directly, then compare the host's records, the monitor's remembered interface
 * count and the frames the mouse received. Timing is scaled down a thousandfold and CountingHooks
 * never sleeps, so settling waits are recorded rather than waited out. NotifiedMonitorTest instead
 * starts the monitor in a Qt event loop and drives it through devicesChanged announcements.
 */
#include "emulated_fixture.h"
#include "support/event_loop.h"

#include "device/connection_monitor.h"

#include <QCoreApplication>

namespace vkm::test {
namespace {

// The duringCheck and duringLost callbacks run inside the monitor's own callback, so a test can
// plug, unplug or tick again while the monitor is still busy.
struct RecordingHost : MonitorHost {
    std::vector<DeviceCheckOutcome> checks;
    int lost = 0;
    std::function<void()> duringCheck;
    std::function<void()> duringLost;
    void deviceChecked(const DeviceCheckResult& result) override
    {
        checks.push_back(result.outcome);
        if (duringCheck)
            duringCheck();
    }
    void deviceLost() override
    {
        ++lost;
        if (duringLost)
            duringLost();
    }
    void stillNoMouse() override { ++nothingToRead; }
    int nothingToRead = 0;
};

// Every other enumeration shows one interface more: a device that is still arriving.
struct FlickeringBackend : HidBackend {
    // With flicker set, calls++ % 2 is nonzero on every second enumeration, so two counts taken
    // back to back differ by one; calls only advances while flicker is set, because && stops at a
    // false flicker.
    explicit FlickeringBackend(HidBackend& inner) : inner(inner) {}
    std::vector<HidInterfaceInfo> enumerate() override
    {
        auto list = inner.enumerate();
        if (flicker && (calls++ % 2))
            list.push_back({"flicker", 1, 1, 0, 0, 0});
        return list;
    }
    std::unique_ptr<HidDevice> open(const std::string& path, OpenStatus& status) override
    {
        return inner.open(path, status);
    }
    HidBackend& inner;
    bool flicker = false;
    int calls = 0;
};

class ConnectionMonitorTest : public ::testing::Test {
protected:
    ConnectionMonitorTest()
        : mouse(patternImage()), backend(mouse), link(backend), timing(Timing{}.scaledDown(1000)),
          memory(link, hooks, timing), monitor(link, memory, hooks, timing, host)
    {
        // The first entry holds the same ids HidLinkTest searches for; the second is a default
        // DeviceId.
        monitor.setDeviceTable({DeviceId{0x1BCF, 0x08B8}, DeviceId{}});
        auto image = mouse.storedImage();
        // Offsets 484 and 485 hold the identity codes; the pattern image would put 233 and 234
        // there, so both become 0xFF to match the first accepted pair given below, and a default
        // check ends Accepted.
        image[484] = image[485] = 0xFF;
        mouse.setStoredImage(image);
        monitor.setCheckParameters(MemoryType::I2C, {{0xFF, 0xFF}, {0, 0}});
    }

    // Counts sent reports equal to 0x40 0x0D, the frame findDevice sends first in HidLinkTest, so
    // each one stands for a probe of the mouse.
    int probesSent()
    {
        int probes = 0;
        for (const FeatureReport& report : mouse.sentReports())
            probes += report == frame({0x40, 0x0D});
        return probes;
    }

    EmulatedMouse mouse;
    FlickeringBackend backend;
    HidLink link;
    CountingHooks hooks;
    Timing timing;
    MemoryCommands memory;
    RecordingHost host;
    ConnectionMonitor monitor;
};

TEST_F(ConnectionMonitorTest, FirstTickSearchesAfterSettlingAndChecksTheMouse)
{
    monitor.tick();
    EXPECT_EQ(host.checks, std::vector{DeviceCheckOutcome::Accepted});
    EXPECT_EQ(host.lost, 0);
    // Settling is one pause of 21 settle steps, not 21 pauses.
    EXPECT_EQ(hooks.waits, std::vector{timing.settleStep * 21}) << "one settling wait";
    EXPECT_EQ(monitor.rememberedCount(), 1);

    monitor.tick(); // same count: nothing happens
    EXPECT_EQ(host.checks.size(), 1u);
    EXPECT_EQ(host.nothingToRead, 0) << "the mouse is open";
}

TEST_F(ConnectionMonitorTest, MouseThereAtStartIsSearchedWithoutSettling)
{
    monitor.checkAtStart();
    EXPECT_EQ(host.checks, std::vector{DeviceCheckOutcome::Accepted});
    EXPECT_EQ(hooks.pauses, 0);
    EXPECT_EQ(monitor.rememberedCount(), 1);
    monitor.tick(); // the first tick finds the count it knows
    EXPECT_EQ(host.checks.size(), 1u);
}

TEST_F(ConnectionMonitorTest, NoDeviceAtStartDoesNothing)
{
    mouse.unplug();
    monitor.tick();
    EXPECT_TRUE(host.checks.empty());
    EXPECT_EQ(host.lost, 0);
    EXPECT_EQ(host.nothingToRead, 1) << "the host can say that no mouse is there";
}

TEST_F(ConnectionMonitorTest, UnrelatedDeviceArrivingRereadsTheMouseAndLeavingOnlyProbes)
{
    monitor.tick();
    mouse.addUnrelatedDevice(0x046D, 0xC077);
    // The unrelated interface raises the count from 1 to 2, so the monitor checks the mouse again
    // and remembers 2.
    monitor.tick();
    EXPECT_EQ(host.checks.size(), 2u);
    EXPECT_EQ(monitor.rememberedCount(), 2);

    // Removing it lowers the count to 1: the monitor only probes the mouse and keeps the
    // remembered 2, so each later tick sees a lower count and probes again.
    mouse.removeUnrelatedDevice();
    mouse.clearFrames();
    monitor.tick();
    monitor.tick();
    EXPECT_EQ(probesSent(), 2) << "every tick with the lower count probes again";
    EXPECT_EQ(host.checks.size(), 2u);
    EXPECT_EQ(host.lost, 0);
    EXPECT_EQ(monitor.rememberedCount(), 2);
}

TEST_F(ConnectionMonitorTest, UnpluggingTheMouseIsHandledOnce)
{
    monitor.tick();
    mouse.unplug();
    monitor.tick();
    EXPECT_EQ(host.lost, 1);
    EXPECT_FALSE(link.hasCommandHandle());
    EXPECT_EQ(link.vendorId(), 0u);
    EXPECT_EQ(monitor.rememberedCount(), 0);
    monitor.tick();
    EXPECT_EQ(host.lost, 1);
    EXPECT_EQ(host.nothingToRead, 1);
}

TEST_F(ConnectionMonitorTest, AnyNewDeviceWithoutTheMouseEndsInTheLostHandling)
{
    // The count changes but no mouse answers, so the host gets one loss and no check result.
    mouse.unplug();
    mouse.addUnrelatedDevice(0x046D, 0xC077);
    monitor.tick();
    EXPECT_EQ(host.lost, 1);
    EXPECT_TRUE(host.checks.empty());
}

TEST_F(ConnectionMonitorTest, UnsettledCountIsNotActedOn)
{
    // The counts behind each tick disagree, so nothing is checked or remembered until flicker
    // stops.
    backend.flicker = true; // the two counts of every pair differ
    monitor.tick();
    EXPECT_TRUE(host.checks.empty());
    EXPECT_EQ(monitor.rememberedCount(), 0);
    backend.flicker = false;
    monitor.tick();
    EXPECT_EQ(host.checks.size(), 1u);
}

TEST_F(ConnectionMonitorTest, RejectedAndWrongDevicesAreReportedAsCheckOutcomes)
{
    // A first reply byte of 0x40 gives WrongReply; after the reply is fixed, identity 0x12 matches
    // neither accepted pair, so findMouseAgain reports IdentityRejected.
    mouse.setDeviceInfoReply({0x40, 0x3A, 0xC0});
    monitor.tick();
    mouse.setDeviceInfoReply({0x3F, 0x3A, 0xC0});
    auto image = mouse.storedImage();
    image[484] = 0x12;
    mouse.setStoredImage(image);
    monitor.findMouseAgain();
    EXPECT_EQ(host.checks, (std::vector{DeviceCheckOutcome::WrongReply, DeviceCheckOutcome::IdentityRejected}));
}

TEST_F(ConnectionMonitorTest, ReFindDevEndsInOneLostHandlingWhenTheMouseIsGone)
{
    monitor.tick();
    const int remembered = monitor.rememberedCount();
    mouse.unplug();
    // With the mouse gone, findMouseAgain reports one loss but, unlike a tick, keeps the
    // remembered count; after plug it checks again without another loss.
    monitor.findMouseAgain();
    EXPECT_EQ(host.lost, 1);
    EXPECT_EQ(monitor.rememberedCount(), remembered);
    mouse.plug();
    monitor.findMouseAgain();
    EXPECT_EQ(host.checks.size(), 2u);
    EXPECT_EQ(host.lost, 1);
}

TEST_F(ConnectionMonitorTest, ATickStartedDuringAnotherReturnsAtOnce)
{
    int nested = 0;
    // This nested tick runs while the outer one is inside deviceChecked; the added device would
    // otherwise cause a second check, yet only one is recorded.
    host.duringCheck = [&] {
        mouse.addUnrelatedDevice(1, 2);
        monitor.tick(); // the message loop may run a tick while the read-back is going on
        ++nested;
    };
    monitor.tick();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(host.checks.size(), 1u);
}

// A monitor told of device changes (udev) and running in a message loop, which found the mouse at its start.
class NotifiedMonitorTest : public ConnectionMonitorTest {
protected:
    void SetUp() override
    {
        // In notified mode ticks come from start and devicesChanged, not from the test; runFor
        // lets the start tick run.
        monitor.setNotified(true);
        monitor.start();
        runFor(200);
        ASSERT_EQ(host.checks.size(), 1u) << "the start tick finds the mouse";
    }
    int argc = 0;
    QCoreApplication app{argc, nullptr};
};

TEST_F(NotifiedMonitorTest, TicksOnlyWhenDevicesChange)
{
    mouse.clearFrames();
    runFor(100);
    EXPECT_TRUE(mouse.frames().empty()) << "no counting or probing while nothing changes";

    mouse.unplug();
    monitor.devicesChanged();
    runFor(300);
    EXPECT_EQ(host.lost, 1);

    monitor.stop();
    mouse.plug();
    monitor.devicesChanged();
    runFor(200);
    EXPECT_EQ(host.checks.size(), 1u) << "a stopped monitor ignores announcements";
}

// The message about a lost mouse runs the message loop while the monitor is still looking: the mouse plugged
// back meanwhile is announced then, and must still be read once the message is closed.
TEST_F(NotifiedMonitorTest, AMouseAnnouncedWhileTheLossIsShownIsReadAfterwards)
{
    // Inside deviceLost the test plugs the mouse back, announces it and spins the event loop as an
    // open message would; once the callback is cleared, the announced mouse still gets its second
    // check.
    host.duringLost = [&] {
        mouse.plug();
        monitor.devicesChanged();
        runFor(200); // the open message box
    };
    mouse.unplug();
    monitor.devicesChanged();
    runFor(300);
    host.duringLost = {};
    runFor(300);
    EXPECT_EQ(host.lost, 1);
    EXPECT_EQ(host.checks.size(), 2u) << "the mouse back during the message is read";
}

} // namespace
} // namespace vkm::test

// Hot-plug announcements without a udev daemon: events are fed through a pipe-backed source, so the
// socket notifier, the draining of a burst and the filtering run as they do with udev.
#include "device/connection_monitor.h"
#include "device/emulated_fixture.h"
#include "platform/udev_hotplug.h"
#include "support/event_loop.h"

#include <QCoreApplication>
#include <deque>
#include <fcntl.h>
#include <unistd.h>

namespace vkm::test {
namespace {

// Events waiting in a queue; a byte in a pipe makes the descriptor readable while any wait.
class PipeSource : public HotplugSource {
public:
    // O_NONBLOCK lets receive's drain loop stop at an empty pipe instead of blocking; O_CLOEXEC
    // keeps both ends out of any child process.
    PipeSource() { EXPECT_EQ(::pipe2(fds_, O_NONBLOCK | O_CLOEXEC), 0); }
    ~PipeSource() override
    {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    PipeSource(const PipeSource&) = delete;
    PipeSource& operator=(const PipeSource&) = delete;

    // Queues the whole burst but writes a single wake byte, so a burst of any size makes the
    // descriptor readable once.
    void deliver(const std::vector<HotplugEvent>& burst)
    {
        waiting_.insert(waiting_.end(), burst.begin(), burst.end());
        const char wake = 1;
        EXPECT_EQ(::write(fds_[1], &wake, 1), 1);
    }
    int descriptor() const override { return fds_[0]; }
    // Hands out queued events one at a time. Only when the queue is empty does it drain the pipe
    // and return nothing, so the descriptor stays readable until the consumer has taken every
    // event and asked once more.
    std::optional<HotplugEvent> receive() override
    {
        if (waiting_.empty()) {
            char drained[64];
            while (::read(fds_[0], drained, sizeof drained) > 0) {
            }
            return std::nullopt;
        }
        HotplugEvent next = waiting_.front();
        waiting_.pop_front();
        return next;
    }
    // True once every delivered event has been taken by receive.
    bool drained() const { return waiting_.empty(); }

private:
    int fds_[2] = {-1, -1};
    std::deque<HotplugEvent> waiting_;
};

// Sample events, given as action, subsystem and node: hidraw add, remove and change on one node,
// then adds or binds from other subsystems.
const HotplugEvent AddedNode{"add", "hidraw", "/dev/hidraw3"};
const HotplugEvent RemovedNode{"remove", "hidraw", "/dev/hidraw3"};
const HotplugEvent ChangedNode{"change", "hidraw", "/dev/hidraw3"};
const HotplugEvent AddedUsb{"add", "usb", "/dev/bus/usb/001/007"};
const HotplugEvent AddedInput{"add", "input", "/dev/input/event7"};
const HotplugEvent BoundHid{"bind", "hid", ""};

TEST(HotplugEvents, OnlyHidrawNodesComingAndGoingChangeTheInterfaces)
{
    struct Case {
        HotplugEvent event;
        bool changes;
    };
    // The last two cases show that a hidraw removal counts even without a node path, and that an
    // add with no subsystem does not.
    for (const Case& c : {Case{AddedNode, true}, Case{RemovedNode, true}, Case{ChangedNode, false},
                          Case{AddedUsb, false}, Case{AddedInput, false}, Case{BoundHid, false},
                          Case{{"remove", "hidraw", ""}, true}, Case{{"add", "", ""}, false}}) {
        SCOPED_TRACE(c.event.action + " " + c.event.subsystem);
        EXPECT_EQ(changesHidInterfaces(c.event), c.changes);
    }
}

TEST(UdevHotplug, InactiveWithoutASource)
{
    // Each UdevHotplug test constructs a QCoreApplication first; with an empty source pointer the
    // hotplug reports itself inactive.
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    EXPECT_FALSE(UdevHotplug(std::unique_ptr<HotplugSource>()).isActive());
}

TEST(UdevHotplug, EachBurstIsAnnouncedOnceWhenItChangesTheInterfaces)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    auto owned = std::make_unique<PipeSource>();
    PipeSource& source = *owned;
    UdevHotplug hotplug(std::move(owned));
    ASSERT_TRUE(hotplug.isActive());
    int announcements = 0;
    QObject::connect(&hotplug, &UdevHotplug::devicesChanged, [&] { ++announcements; });
    // Spins the event loop until the source has handed out every event, capped at 100 rounds so a
    // stuck source cannot hang the test.
    auto dispatch = [&source] {
        for (int round = 0; round < 100 && !source.drained(); ++round)
            QCoreApplication::processEvents();
    };

    struct Case {
        const char* name;
        std::vector<HotplugEvent> burst;
        int announced;
    };
    // The first burst holds two hidraw adds yet must be announced only once; bursts of only
    // changes or of other subsystems announce nothing.
    const Case cases[] = {
        {"a mouse plugged in", {AddedUsb, AddedNode, {"add", "hidraw", "/dev/hidraw4"}, AddedInput}, 1},
        {"a mouse unplugged", {RemovedNode, {"remove", "usb", ""}}, 1},
        {"permissions changed", {ChangedNode}, 0},
        {"another subsystem", {AddedUsb, AddedInput, BoundHid}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the count for each case makes each expectation cover only its own burst.
        announcements = 0;
        source.deliver(c.burst);
        dispatch();
        // The hotplug must read every event in a burst, including the ones it does not announce.
        EXPECT_TRUE(source.drained());
        EXPECT_EQ(announcements, c.announced);
    }
}

// Runs the window's part of an exchange: the loading window lets the event loop run.
struct EventLoopHooks : ExchangeHooks {
    std::function<void()> beforeShow;
    // Runs beforeShow, then pending Qt events, so a burst that arrives while the loading window
    // shows is dispatched in the middle of the exchange; pause does the same.
    void showLoading() override
    {
        if (beforeShow)
            beforeShow();
        QCoreApplication::processEvents();
    }
    void pause(std::chrono::milliseconds) override { QCoreApplication::processEvents(); }
};

// Counts how often the monitor reports a checked device and a lost one.
struct RecordingHost : MonitorHost {
    int checks = 0;
    int lost = 0;
    void deviceChecked(const DeviceCheckResult&) override { ++checks; }
    void deviceLost() override { ++lost; }
};

TEST(UdevHotplug, BurstDuringAnExchangeLeavesItAloneAndIsActedOnAfterIt)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    EmulatedMouse mouse(patternImage());
    HidLink link(mouse);
    EventLoopHooks hooks;
    const Timing timing = Timing{}.scaledDown(1000);
    MemoryCommands memory(link, hooks, timing);
    RecordingHost host;
    ConnectionMonitor monitor(link, memory, hooks, timing, host);
    // The monitor searches for the emulated mouse's ids and accepts the identity codes that the
    // pattern image holds at 484 and 485.
    monitor.setDeviceTable({DeviceId{EmulatedMouse::DefaultVendorId, EmulatedMouse::DefaultProductId}, DeviceId{}});
    monitor.setCheckParameters(MemoryType::I2C, {{484 % 251, 485 % 251}, {}});
    monitor.setNotified(true);

    auto owned = std::make_unique<PipeSource>();
    PipeSource& source = *owned;
    UdevHotplug hotplug(std::move(owned));
    int announcements = 0;
    // Every announcement is passed on to the monitor, so the test can see whether the monitor acts
    // on it while stopped.
    QObject::connect(&hotplug, &UdevHotplug::devicesChanged, [&] {
        ++announcements;
        monitor.devicesChanged();
    });
    // A first tick finds the mouse and runs exactly one device check.
    monitor.tick();
    ASSERT_EQ(host.checks, 1);

    // A Load stops the monitor for its length, as the window does for every long exchange. The mouse is
    // unplugged before the third fetch, and its burst of events arrives while the exchange runs.
    monitor.stop();
    int shown = 0;
    // The hook counts shows and acts only on the third; the processEvents that follows it in
    // showLoading dispatches the burst while the read is still running.
    hooks.beforeShow = [&] {
        if (++shown != 3)
            return;
        mouse.unplug();
        source.deliver(
            {RemovedNode, {"remove", "hidraw", "/dev/hidraw4"}, {"remove", "input", ""}, {"remove", "usb", ""}});
    };
    mouse.clearFrames();
    std::vector<std::uint8_t> image(28, 0x00);
    EXPECT_FALSE(memory.readStored(0, image, MemoryCommands::Visibility::Shown)) << "the read ends at the loss";
    EXPECT_TRUE(source.drained());
    // The burst was announced once and passed to the monitor, yet while stopped the monitor
    // neither searched nor reported a loss.
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(image[13], 13);
    EXPECT_EQ(image[14], 0xFF) << "fetches from the gone mouse read as 0xFF";
    EXPECT_EQ(host.checks, 1) << "no search in the middle of the exchange";
    EXPECT_EQ(host.lost, 0);
    // One sent report means the monitor sent no query of its own during the read.
    EXPECT_EQ(mouse.sentReports().size(), 1u) << "only the exchange's own command";

    // Started again, the monitor looks at once and finds the mouse gone.
    monitor.start();
    // runUntil drives the event loop until the loss is reported; the loss comes without a further
    // device check.
    runUntil([&host] { return host.lost > 0; });
    EXPECT_EQ(host.lost, 1);
    EXPECT_EQ(host.checks, 1);
}

} // namespace
} // namespace vkm::test

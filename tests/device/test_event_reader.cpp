#include "emulated_fixture.h"
#include "support/event_loop.h"

#include "device/event_reader.h"

#include <QCoreApplication>

namespace vkm::test {
namespace {

class EventReaderTest : public EmulatedMouseTest {
protected:
    EventReaderTest()
        : fastTiming(Timing{}.scaledDown(100)),
          reader(link, fastTiming, &receiver,
                 {[this] { calls.push_back("dpi"); }, [this] { calls.push_back("profile"); }}, statusRefresh)
    {
    }

    void deliver() { QCoreApplication::processEvents(); }

    void report(std::uint8_t byte0, std::uint8_t event)
    {
        const std::array<std::uint8_t, 8> bytes{byte0, 0, 0, event};
        reader.handleReport(bytes);
        deliver();
    }

    bool waitFor(std::size_t count)
    {
        return runUntil([this, count] { return calls.size() >= count; });
    }

    int argc = 0;
    QCoreApplication app{argc, nullptr};
    QObject receiver;
    Timing fastTiming;
    std::atomic<bool> statusRefresh{false};
    std::vector<std::string> calls;
    EventReader reader;
};

TEST_F(EventReaderTest, ChangesRunTheirRefreshOnlyOnceSettled)
{
    report(0x42, 0x01);
    EXPECT_TRUE(calls.empty());
    report(0x42, 0x00);
    EXPECT_EQ(calls, std::vector<std::string>{"dpi"});
    report(0x42, 0x00);
    EXPECT_EQ(calls.size(), 1u) << "nothing pending any more";
}

TEST_F(EventReaderTest, DpiBeforeProfileAndOneRefreshPerKind)
{
    report(0x42, 0x08);
    report(0x42, 0x02);
    report(0x42, 0x01);
    report(0x42, 0x02);
    report(0x42, 0x00);
    EXPECT_EQ(calls, (std::vector<std::string>{"dpi", "dpi", "profile"}));
}

TEST_F(EventReaderTest, OtherReportsAndEventsChangeNothing)
{
    report(0x41, 0x01);
    report(0x42, 0x10);
    report(0x42, 0x00);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventReaderTest, ThreadReadsTheMouseAndStopsCleanly)
{
    ASSERT_TRUE(connect());
    reader.start();
    mouse.pressProfileButton();
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(calls, std::vector<std::string>{"profile"});

    statusRefresh = true; // a refresh is reading the mouse: the reader leaves the reports alone
    reader.wake();
    mouse.pressDpiButton();
    runFor(300);
    EXPECT_EQ(calls.size(), 1u);
    statusRefresh = false;
    reader.wake();
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(calls.back(), "dpi");

    reader.stop();
    EXPECT_FALSE(reader.isRunning());
}

// A stop that lands between the reader's look at its stop flag and its wait must still end the wait: with
// the look before the wake-up is cleared, one of these stops now and then waited for ever.
TEST_F(EventReaderTest, AStopRightAfterTheStartIsNeverLost)
{
    ASSERT_TRUE(connect());
    for (int i = 0; i < 3000; ++i) {
        reader.start();
        reader.stop();
    }
    EXPECT_FALSE(reader.isRunning());
}

TEST_F(EventReaderTest, WaitsWithoutReadingWhileNoMouseIsOpen)
{
    reader.start();
    mouse.pressDpiButton(); // queued by the mouse, but the link has no event handle
    runFor(200);
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(connect());
    EXPECT_TRUE(waitFor(1)) << "the reports wait for the handle";
}

} // namespace
} // namespace vkm::test

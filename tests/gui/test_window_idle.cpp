// The editor at rest: once the mouse is read, nothing in the window wakes up until something happens.
#include "window_fixture.h"

#include <QTimer>

namespace vkm::test {
namespace {

class WindowIdle : public WindowTest {
protected:
    // Running timers of every window (the main window with its monitor, the loading window, dialogs).
    static int runningTimers()
    {
        int running = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (const QTimer* timer : top->findChildren<QTimer*>())
                running += timer->isActive();
        return running;
    }

    // Starts the editor with the mouse already plugged in and device changes announced, as with udev.
    void startWithMouse()
    {
        mouse.plug();
        start(2, true);
        ASSERT_TRUE(runUntil([this] { return !window->session().state().noDevice; })) << "read without a tick";
        ASSERT_TRUE(window->loadingWindow().isHidden());
    }
};

TEST_F(WindowIdle, MouseThereAtStartIsReadWithoutAnyTickOrSettling)
{
    startWithMouse();
    EXPECT_EQ(window->session().state().image, mouse.storedImage());
    EXPECT_FALSE(overlaysShown());
}

TEST_F(WindowIdle, NoTimerRunsAndTheReaderSleepsAfterTheReadBack)
{
    startWithMouse();
    const int wakeUps = window->session().eventReaderWakeUps();
    runFor(300);
    EXPECT_EQ(runningTimers(), 0) << "the loading animation and the monitor stop when they are not needed";
    EXPECT_EQ(window->session().eventReaderWakeUps(), wakeUps) << "the event reader waits for a report without waking";

    // The reader still answers the mouse at once, and goes back to sleep afterwards.
    const int levelBefore = window->session().currentDpiLevel();
    mouse.pressDpiButton();
    ASSERT_TRUE(runUntil([&] { return window->session().currentDpiLevel() != levelBefore; }));
    runFor(100); // the refresh's own wake-ups (it pauses the reader while it reads) are over
    const int afterPress = window->session().eventReaderWakeUps();
    EXPECT_GT(afterPress, wakeUps);
    runFor(300);
    EXPECT_EQ(runningTimers(), 0);
    EXPECT_EQ(window->session().eventReaderWakeUps(), afterPress);
}

} // namespace
} // namespace vkm::test

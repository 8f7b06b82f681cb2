// The window on a real window system (run by run_on_desktop.sh under Xvfb with a window manager, or on
// Wayland): the loading window is mapped for the whole of a whole-image operation, and the main window
// can be minimised and restored.
#include "../window_fixture.h"

#include <QTimer>
#include <QWindow>

namespace vkm::test {
namespace {

bool onWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

class DesktopWindow : public WindowTest {
protected:
    DesktopWindow()
    {
        // Long enough between reports for the window system to map, expose and unmap windows.
        timing = Timing{}.scaledDown(20);
        timing.monitorInterval = std::chrono::hours(1);
    }

    static bool exposed(QWidget* widget)
    {
        return widget->isVisible() && widget->windowHandle() && widget->windowHandle()->isExposed();
    }

    void startShown()
    {
        start();
        ASSERT_TRUE(runUntil([this] { return exposed(window.get()); })) << "the main window is shown";
    }
};

TEST_F(DesktopWindow, TheLoadingWindowStaysMappedThroughAWholeImageOperation)
{
    // Half the real waits and a mouse that takes a while to come back, so the operation lasts long enough to
    // be watched (about a second).
    timing = Timing{}.scaledDown(2);
    timing.monitorInterval = std::chrono::hours(1); // ticks come from the test
    mouse.setRestartDelay(std::chrono::milliseconds(400));
    startShown();
    arrive();
    ASSERT_FALSE(overlaysShown());
    QWidget* loading = &window->exchange().loadingWindow();
    std::vector<bool> samples;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { samples.push_back(exposed(loading)); });
    sampler.start(5);
    clickBar("Confirm1");
    sampler.stop();
    EXPECT_EQ(mouse.restartCount(), 1);
    ASSERT_GT(samples.size(), 20u) << "the operation let the message loop run";
    const auto first = std::find(samples.begin(), samples.end(), true);
    ASSERT_NE(first, samples.end()) << "the loading window was mapped and shown";
    EXPECT_LT(first - samples.begin(), static_cast<long>(samples.size() / 4)) << "soon after the click";
    const auto last = std::find(samples.rbegin(), samples.rend(), true).base();
    EXPECT_TRUE(std::all_of(first, last, [](bool shown) { return shown; })) << "without going away in between";
    EXPECT_TRUE(runUntil([&] { return !exposed(loading); })) << "and it goes once the mouse is read back";
    if (!onWayland()) {
        const QRect main = window->frameGeometry();
        EXPECT_TRUE(main.contains(loading->geometry().center())) << "over the main window";
    }
}

TEST_F(DesktopWindow, TheMainWindowCanBeMinimisedAndRestored)
{
    startShown();
    window->showMinimized();
    if (!onWayland()) { // Wayland tells a client nothing about minimising
        EXPECT_TRUE(runUntil([this] { return !exposed(window.get()); })) << "minimised";
    }
    window->showNormal();
    window->activateWindow();
    EXPECT_TRUE(runUntil([this] { return exposed(window.get()) && !window->isMinimized(); })) << "restored";
}

} // namespace
} // namespace vkm::test

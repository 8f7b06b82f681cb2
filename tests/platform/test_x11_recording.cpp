// Recording from real X input: events are injected with XTest into the display the test runs on (Xvfb
// under ctest) and must come back through the XInput2 capture as event lines.
#include "platform/x11_input_capture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef None // Xlib's; the recorder has a DelayMode of that name

namespace vkm::test {
namespace {

using macro::DelayMode;
using macro::MacroRecorder;

constexpr unsigned KeycodeA = 38;    // evdev 30 + 8
constexpr unsigned KeycodeCtrl = 37; // evdev 29 + 8

class X11Recording : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server started by xvfb-run may turn a connection away for a moment while the previous test's
        // connections close; a few tries over a second tell that from a missing display.
        for (int attempt = 0; attempt < 10 && !injector; ++attempt) {
            injector = XOpenDisplay(nullptr);
            if (!injector)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_NE(injector, nullptr) << "the test needs an X display (ctest runs it under xvfb-run)";
        ASSERT_TRUE(capture.start()) << capture.problem().toStdString();
        connectRecorder(capture, recorder, &context);
        recorder.stopRequested = [this] { recorder.stop(); };
    }
    void TearDown() override
    {
        if (injector)
            XCloseDisplay(injector);
    }

    void start(DelayMode mode)
    {
        MacroRecorder::Setup setup;
        setup.delays.mode = mode;
        setup.noDelayAnywhere = mode == DelayMode::None;
        recorder.start(script, setup);
    }

    // Injects a key or button event and waits until the capture has delivered it.
    void key(unsigned keycode, bool press)
    {
        inject([&] { XTestFakeKeyEvent(injector, keycode, press, 0); });
    }
    void button(unsigned number, bool press)
    {
        inject([&] { XTestFakeButtonEvent(injector, number, press, 0); });
    }

    template <typename Send> void inject(Send send)
    {
        int delivered = 0;
        const auto count = [&delivered] { ++delivered; };
        const auto k = QObject::connect(&capture, &InputCapture::keyChanged, &context, count);
        const auto b = QObject::connect(&capture, &InputCapture::buttonChanged, &context, count);
        send();
        XFlush(injector);
        QElapsedTimer waited;
        waited.start();
        while (delivered == 0 && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QObject::disconnect(k);
        QObject::disconnect(b);
        ASSERT_EQ(delivered, 1);
    }

    Display* injector = nullptr;
    X11InputCapture capture;
    QObject context;
    qint64 now = 5000;
    MacroRecorder recorder{[this] { return now; }};
    QStringList script;
};

TEST_F(X11Recording, KeyPressAndReleaseWithRecordedDelay)
{
    start(DelayMode::Recorded);
    key(KeycodeA, true);
    now += 120;
    key(KeycodeA, false);
    EXPECT_EQ(script, (QStringList{"10", "1 A CODE:8204", "0 120", "2 A CODE:0204"}));
    EXPECT_EQ(recorder.bytesUsed(), 7);
}

TEST_F(X11Recording, AHeldKeyRecordsOnePressAndOneRelease)
{
    start(DelayMode::None);
    for (int i = 0; i < 4; ++i)
        key(KeycodeA, true);
    key(KeycodeA, false);
    EXPECT_EQ(script, (QStringList{"00", "1 A CODE:8204", "2 A CODE:0204"}));
}

TEST_F(X11Recording, CtrlIsAModifierEvent)
{
    start(DelayMode::None);
    key(KeycodeCtrl, true);
    key(KeycodeCtrl, false);
    EXPECT_EQ(script, (QStringList{"00", "1 Ctrl CODE:8101", "2 Ctrl CODE:0101"}));
}

TEST_F(X11Recording, ButtonsAreRecordedExceptTheLeftOverTheStopButton)
{
    start(DelayMode::None);
    button(3, true);
    button(3, false);
    recorder.setIgnoreLeftButton(true);
    button(1, true);
    button(1, false);
    recorder.setIgnoreLeftButton(false);
    button(8, true);
    button(8, false);
    EXPECT_EQ(script, (QStringList{"00", "1 RightKey CODE:00A2", "2 RightKey CODE:0022", "1 Backward CODE:00B0",
                                   "2 Backward CODE:0030"}));
}

// Another client's window that takes button presses: a click over it is under that client's implicit grab.
class OtherClientWindow {
public:
    explicit OtherClientWindow(Display* display) : display_(display)
    {
        const int screen = DefaultScreen(display);
        window_ = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 200, 200, 0, 0, 0);
        XSelectInput(display, window_, ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
        XMapRaised(display, window_);
        XEvent event;
        do
            XNextEvent(display, &event);
        while (event.type != MapNotify);
        XTestFakeMotionEvent(display, screen, 100, 100, 0);
        XSync(display, False);
    }
    ~OtherClientWindow() { XDestroyWindow(display_, window_); }
    OtherClientWindow(const OtherClientWindow&) = delete;
    OtherClientWindow& operator=(const OtherClientWindow&) = delete;

private:
    Display* display_;
    Window window_;
};

TEST_F(X11Recording, ClicksOverAnotherClientsWindowKeepTheirReleases)
{
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    {
        OtherClientWindow window(other);
        start(DelayMode::None);
        button(3, true);
        button(3, false);
        button(1, true);
        button(1, false);
    }
    XCloseDisplay(other);
    EXPECT_EQ(script, (QStringList{"00", "1 RightKey CODE:00A2", "2 RightKey CODE:0022", "1 LeftKey CODE:00A1",
                                   "2 LeftKey CODE:0021"}));
}

TEST_F(X11Recording, WithoutDelaysTheRecordingStopsAt245Bytes)
{
    start(DelayMode::None);
    button(2, true); // one byte, so the key pairs end on the limit
    while (recorder.recording()) {
        key(KeycodeA, true);
        key(KeycodeA, false);
    }
    button(2, false);
    EXPECT_EQ(recorder.bytesUsed(), 245);
    EXPECT_EQ(script.size(), 1 + 1 + 244 / 2); // the mode line, the button, the keys
}

TEST(X11Capture, NoDisplayIsReportedNotFatal)
{
    X11InputCapture capture(QStringLiteral(":4711"));
    EXPECT_FALSE(capture.start());
    EXPECT_FALSE(capture.problem().isEmpty());
}

} // namespace
} // namespace vkm::test

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

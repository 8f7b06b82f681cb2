// The window on a real window system (run by run_on_desktop.sh under Xvfb with a window manager, or on
// Wayland): the loading window is mapped for the whole of a whole-image operation, the main window can be
// minimised and restored, it can be dragged by its background, and its dialogs take the keyboard.
#include "../window_fixture.h"

#include "base/resources.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <optional>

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
    QWidget* loading = &window->loadingWindow();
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

// Whether the window system holds `widget` mapped, whatever Qt believes: on X the server is asked (a window
// manager maps what it was asked to map even when the client took the request back meanwhile).
bool mappedOnScreen(QWidget* widget)
{
    if (onWayland())
        return widget->isVisible() && widget->windowHandle() && widget->windowHandle()->isExposed();
    if (!widget->windowHandle())
        return false;
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(widget->winId())});
    info.waitForFinished();
    const QString answer = QString::fromLocal8Bit(info.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(info.readAllStandardError());
    if (error.contains(QLatin1String("Bad Drawable")) || error.contains(QLatin1String("BadWindow")))
        return false; // not (yet) made on the server
    EXPECT_TRUE(answer.contains(QLatin1String("Map State:")))
        << "xwininfo: " << answer.toStdString() << error.toStdString();
    return !answer.contains(QLatin1String("IsUnMapped"));
}

// Keeps the warnings Qt's window-system plug-in prints while it lives.
class PlatformWarnings {
public:
    PlatformWarnings() { previous_ = qInstallMessageHandler(&PlatformWarnings::keep); }
    ~PlatformWarnings() { qInstallMessageHandler(previous_); }
    static QStringList& kept()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type >= QtWarningMsg && QByteArray(context.category).startsWith("qt.qpa"))
            kept() << message;
    }
    QtMessageHandler previous_;
};

// Mode switches show and hide the loading window within milliseconds; none of that may leave it mapped
// behind the user's back: the Reset question is asked with no loading window on screen, and Qt is never
// asked to map it while it is still mapped.
TEST_F(DesktopWindow, TheResetQuestionIsAskedWithNoLoadingWindowOnScreen)
{
    PlatformWarnings::kept().clear();
    const PlatformWarnings warnings;
    startShown();
    arrive();
    ASSERT_TRUE(runUntil([this] { return !overlaysShown(); })) << "the mouse was read";
    QWidget* loading = &window->loadingWindow();
    for (int round = 0; round < 6; ++round) {
        clickBar("Switch");
        clickBar("Main");
    }
    std::optional<bool> mappedAtQuestion;
    messages::setQuestionAnswerer([&](const QString&) {
        // Looked at again and again while the question would be open, as the window manager may still be
        // acting on earlier requests.
        mappedAtQuestion = false;
        for (int look = 0; look < 20 && !*mappedAtQuestion; ++look) {
            mappedAtQuestion = mappedOnScreen(loading);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    });
    clickBar("Confirm1");
    ASSERT_TRUE(mappedAtQuestion.has_value()) << "the question was asked";
    EXPECT_FALSE(*mappedAtQuestion) << "the loading window was on screen under the question";
    EXPECT_EQ(mouse.restartCount(), 1) << "the reset went on after the yes";
    EXPECT_TRUE(runUntil([&] { return !mappedOnScreen(loading); })) << "nothing is left on screen afterwards";
    EXPECT_TRUE(PlatformWarnings::kept().isEmpty()) << PlatformWarnings::kept().join(u'\n').toStdString();
}

// The maroon parts of the background picture (the rounded corners, the sides of the top notch) are outside
// the window's shape: nothing there is drawn as an opaque red, on X11 (shaped by the mask) as on Wayland
// (shaped by transparent pixels).
TEST_F(DesktopWindow, TheCornersOutsideTheShapeAreNotDrawnRed)
{
    startShown();
    arrive();
    ASSERT_TRUE(runUntil([this] { return !overlaysShown(); })) << "the mouse was read";
    const QImage background(findResource(QStringLiteral("L2_BackGround")));
    ASSERT_FALSE(background.isNull());
    const QImage drawn = window->grab().toImage();
    ASSERT_EQ(drawn.size(), background.size());
    int outside = 0;
    QStringList red;
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x) {
            if (background.pixelColor(x, y) != QColor(128, 0, 0))
                continue;
            ++outside;
            const QColor shown = drawn.pixelColor(x, y);
            if (shown.alpha() == 255 && shown.red() > 100 && shown.green() < 40 && shown.blue() < 40)
                red << QStringLiteral("(%1, %2)").arg(x).arg(y);
        }
    EXPECT_GT(outside, 0) << "the picture has parts outside the shape";
    EXPECT_TRUE(red.isEmpty()) << red.size() << " opaque red points, first " << red.mid(0, 5).join(u' ').toStdString();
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

// The borderless window has no title bar of the window manager: a press on its background and a drag with
// the real pointer of the X server (driven by xdotool) move it by the pointer's way, both while the pages
// wait for the mouse (under their overlay) and once the mouse was read.
TEST_F(DesktopWindow, TheMainWindowFollowsADragOnItsBackground)
{
    if (onWayland())
        GTEST_SKIP() << "on Wayland the compositor moves the window itself and tells no client where a window is";
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(xdotool.isEmpty()) << "xdotool moves the pointer (scripts/setup.sh installs it)";
    const QPoint grip(500, 40); // the title strip between the mark and the language buttons
    const auto dragBy = [&](QPoint way) {
        const QPoint before = window->geometry().topLeft();
        const QPoint from = window->mapToGlobal(grip);
        // Onto the grip, press, four steps along the way, release; with pauses the window system honours.
        QString script = QStringLiteral("mousemove %1 %2 sleep 0.3 mousedown 1 sleep 0.3").arg(from.x()).arg(from.y());
        for (int step = 1; step <= 4; ++step) {
            const QPoint to = from + way * step / 4;
            script += QStringLiteral(" mousemove %1 %2 sleep 0.1").arg(to.x()).arg(to.y());
        }
        script += QStringLiteral(" sleep 0.3 mouseup 1");
        QProcess pointer;
        pointer.start(xdotool, script.split(u' '));
        ASSERT_TRUE(runUntil([&] { return pointer.state() == QProcess::NotRunning; })) << "xdotool finished";
        ASSERT_EQ(pointer.exitCode(), 0) << pointer.readAllStandardError().toStdString();
        EXPECT_TRUE(runUntil([&] { return window->geometry().topLeft() == before + way; }))
            << "moved from (" << before.x() << ", " << before.y() << ") to (" << window->geometry().x() << ", "
            << window->geometry().y() << ")";
    };
    startShown();
    ASSERT_TRUE(overlaysShown()) << "the pages wait for the mouse";
    dragBy(QPoint(120, 80));
    arrive();
    ASSERT_TRUE(runUntil([this] { return !overlaysShown(); })) << "the mouse was read";
    const QWidget* under = window->childAt(grip);
    ASSERT_TRUE(under && under->objectName().startsWith(QLatin1String("Img_Base_"))) << "a background point";
    dragBy(QPoint(-60, 50));
}

// The new-macro dialog takes the keyboard when it opens: keys typed on the X server's keyboard (driven by
// xdotool) go into its name field without a click on it.
TEST_F(DesktopWindow, TheNewMacroDialogTakesTheTypingAtOnce)
{
    if (onWayland())
        GTEST_SKIP() << "xdotool types on X servers only";
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(xdotool.isEmpty()) << "xdotool types (scripts/setup.sh installs it)";
    startShown();
    arrive();
    ASSERT_TRUE(runUntil([this] { return !overlaysShown(); })) << "the mouse was read";
    window->activateWindow();
    clickBar("Macro");
    click(QStringLiteral("Btn_New"));
    QWidget* dialog = nullptr;
    ASSERT_TRUE(runUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("Form3") && exposed(top))
                dialog = top;
        return dialog != nullptr;
    })) << "the dialog is shown";
    QProcess keyboard;
    keyboard.start(xdotool, {QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("type"),
                             QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("Jump")});
    ASSERT_TRUE(runUntil([&] { return keyboard.state() == QProcess::NotRunning; })) << "xdotool finished";
    ASSERT_EQ(keyboard.exitCode(), 0) << keyboard.readAllStandardError().toStdString();
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("Edt_MacroName"));
    ASSERT_TRUE(field);
    EXPECT_TRUE(runUntil([&] { return field->text() == QLatin1String("Jump"); }))
        << "the field holds \"" << field->text().toStdString() << "\"";
}

} // namespace
} // namespace vkm::test

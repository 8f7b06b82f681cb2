#include "gui/recording_controller.h"
#include "platform/input_capture.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWindow>

namespace vkm {
namespace {

// A system-wide capture whose start the test decides.
class ChosenCapture : public InputCapture {
public:
    explicit ChosenCapture(const bool& starts) : starts_(starts) {}
    bool start() override { return starts_; }
    void stop() override {}
    bool systemWide() const override { return true; }

private:
    const bool& starts_;
};

class RecordingControllerTest : public testing::Test {
protected:
    RecordingControllerTest()
    {
        setSystemInputCaptureMaker([this] { return std::make_unique<ChosenCapture>(systemStarts); });
        QObject::connect(&controller, &RecordingController::windowCaptureOnly, [this] { ++toldWindowOnly; });
    }
    ~RecordingControllerTest() override { setSystemInputCaptureMaker({}); }

    // A press and release of A (X11 keycode 38) on a window of the program.
    static void typeAInTheWindow()
    {
        QWindow window;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_A, Qt::NoModifier, 38, 0, 0, QStringLiteral("a"));
            QCoreApplication::sendEvent(&window, &key);
        }
    }

    bool systemStarts = true;
    int toldWindowOnly = 0;
    RecordingController controller{nullptr};
    QStringList script;
};

// Where the system-wide capture cannot start again for a later recording, that recording takes the window's
// own capture and says so, instead of recording nothing.
TEST_F(RecordingControllerTest, ASystemCaptureThatCannotStartAgainGivesWayToTheWindowsOwn)
{
    controller.start(script, {});
    EXPECT_EQ(toldWindowOnly, 0);
    controller.stop();

    systemStarts = false;
    controller.start(script, {});
    EXPECT_EQ(toldWindowOnly, 1);
    typeAInTheWindow();
    controller.stop();
    EXPECT_FALSE(script.isEmpty()) << "the window's own capture recorded the key";
}

} // namespace
} // namespace vkm

#pragma once

#include "device/emulated_mouse.h"
#include "gui/main_window.h"
#include "gui/message_dialog.h"
#include "image/default_image.h"
#include "base/language_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>

namespace vkm::test {

// The main window against the emulated mouse, with every wait shortened and the monitor ticked by hand.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() : mouse(defaultImage())
    {
        QStandardPaths::setTestModeEnabled(true);
        messages::setAnswerer([this](const QString& text) { shownMessages << text; });
        mouse.setRestartDelay(std::chrono::milliseconds(0));
        mouse.unplug();
        timing = Timing{}.scaledDown(1000);
        timing.monitorInterval = std::chrono::hours(1); // ticks come from the test
    }
    ~WindowTest() override { messages::setAnswerer({}); }

    static DeviceImage defaultImage()
    {
        QString error;
        return loadDefaultImage(1, &error).value_or(DeviceImage{});
    }

    void start(int setNumber = 2)
    {
        window = std::make_unique<MainWindow>(mouse, timing, setNumber, false);
        window->show();
    }

    // Plugs the mouse in and lets the monitor find, check and read it.
    void arrive()
    {
        mouse.plug();
        window->monitor().DevTimerTimer();
    }

    // Runs the event loop until `done` holds or five seconds pass; whether it holds.
    static bool runUntil(const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }
    static void runFor(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        runUntil([&clock, ms] { return clock.elapsed() >= ms; });
    }

    template <typename T = QWidget> T* control(const QString& name) { return window->findChild<T*>(name); }
    bool overlaysShown() { return control<QLabel>(QStringLiteral("Disable_All_1"))->isVisible(); }
    QString text(int set, const char* key) { return languageTable(set).text(QLatin1String(key)); }

    std::vector<FeatureReport> sentFrames() { return mouse.sentReports(); }

    EmulatedMouse mouse;
    Timing timing;
    QStringList shownMessages;
    std::unique_ptr<MainWindow> window;
};

} // namespace vkm::test

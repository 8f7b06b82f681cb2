#pragma once

#include "device/emulated_mouse.h"
#include "image/default_image.h"
#include "session/mouse_session.h"
#include "support/event_loop.h"
#include "support/result_check.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace vkm::test {

// A mouse session against the emulated mouse, without a window: every wait shortened, the monitor ticked by
// hand, and what the session announces recorded in order.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() : mouse(defaultImage()), timing(shortTiming()), session(mouse, timing, false, nullptr)
    {
        mouse.setRestartDelay(std::chrono::milliseconds(0));
        mouse.unplug();
        EXPECT_TRUE(succeeded(session.configureDevice({})));
        QObject::connect(&session, &MouseSession::mouseRead, [this] { events << QStringLiteral("read"); });
        QObject::connect(&session, &MouseSession::mouseShown, [this] { events << QStringLiteral("shown"); });
        QObject::connect(&session, &MouseSession::mouseAbsent, [this] { events << QStringLiteral("absent"); });
        QObject::connect(&session, &MouseSession::mouseLost, [this] { events << QStringLiteral("lost"); });
        QObject::connect(&session, &MouseSession::readyChanged, [this](bool ready) {
            events << (ready ? QStringLiteral("ready") : QStringLiteral("blocked"));
        });
        QObject::connect(&session, &MouseSession::dpiLevelReported, [this](int level) { levels.push_back(level); });
        QObject::connect(&session, &MouseSession::imageChanged, [this](ImageChanges what) { changes.push_back(what); });
        QObject::connect(&session, &MouseSession::messageReady,
                         [this](const QString& text, MessageLook) { messages << text; });
    }

    static DeviceImage defaultImage() { return loadDefaultImage(1).value_or(DeviceImage{}); }
    static Timing shortTiming()
    {
        Timing timing = Timing{}.scaledDown(1000);
        timing.monitorInterval = std::chrono::hours(1); // ticks come from the test
        return timing;
    }

    // The session starts with no mouse, then the mouse is plugged in and the monitor finds and reads it.
    void startAndArrive()
    {
        session.start();
        QCoreApplication::processEvents();
        mouse.plug();
        session.monitor().tick();
        ASSERT_TRUE(session.hasMouse()) << "the mouse was read";
        events.clear();
        changes.clear();
    }

    int argc = 0;
    QCoreApplication app{argc, nullptr};
    EmulatedMouse mouse;
    Timing timing;
    MouseSession session;
    QStringList events;
    QStringList messages;
    std::vector<int> levels;
    std::vector<ImageChanges> changes;
};

} // namespace vkm::test

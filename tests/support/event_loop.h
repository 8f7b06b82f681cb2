#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace vkm::test {

// Runs the event loop until `done` holds or five seconds pass; whether it holds.
inline bool runUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Runs the event loop for `ms` milliseconds.
inline void runFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    runUntil([&clock, ms] { return clock.elapsed() >= ms; });
}

} // namespace vkm::test

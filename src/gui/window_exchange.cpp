#include "gui/window_exchange.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace vkm {

WindowExchange::WindowExchange(QWidget* mainWindow) : loading_(mainWindow) {}

void WindowExchange::runMessageLoop()
{
    // Whatever the loop dispatches now happens in the middle of an exchange: handlers see busy().
    ++depth_;
    QCoreApplication::processEvents();
    --depth_;
}

void WindowExchange::showLoading()
{
    loading_.showCentred();
    runMessageLoop();
}

void WindowExchange::hideLoading()
{
    if (depth_ == 0)
        loading_.dismiss();
    runMessageLoop();
}

void WindowExchange::finishLoading()
{
    loading_.dismiss();
    runMessageLoop();
}

void WindowExchange::clearLoading()
{
    loading_.dismiss();
    ++depth_;
    // The window system answers (or the loading window's own limit ends the wait) soon.
    while (!loading_.gone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --depth_;
}

void WindowExchange::runMessageLoopFor(std::chrono::milliseconds duration, bool endOnAnnouncement)
{
    // The window keeps painting (the loading window's animation too) while it waits; what the loop
    // dispatches happens in the middle of an exchange, so handlers see busy().
    Scope inside(*this);
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    if (endOnAnnouncement && announcer_)
        QObject::connect(announcer_, &ConnectionMonitor::devicesAnnounced, &loop, &QEventLoop::quit);
    loop.exec();
}

void WindowExchange::pause(std::chrono::milliseconds duration)
{
    runMessageLoopFor(duration, false);
}

std::chrono::milliseconds WindowExchange::waitForDeviceChange(std::chrono::milliseconds limit,
                                                              std::chrono::milliseconds pollStep)
{
    if (!announcer_)
        return ExchangeHooks::waitForDeviceChange(limit, pollStep);
    QElapsedTimer clock;
    clock.start();
    runMessageLoopFor(limit, true);
    return std::chrono::milliseconds(clock.elapsed());
}

std::optional<WriteResult> runWrite(WindowExchange& exchange, const std::function<WriteResult()>& change)
{
    if (exchange.busy())
        return std::nullopt;
    const WindowExchange::Scope scope(exchange);
    return change();
}

} // namespace vkm

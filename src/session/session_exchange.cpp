#include "session/session_exchange.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace vkm {

void SessionExchange::enter()
{
    if (depth_++ != 0)
        return;
    if (journal_)
        journal_->clear();
    if (begun_)
        begun_();
}

void SessionExchange::leave()
{
    if (--depth_ != 0)
        return;
    dismissLoading();
    if (ended_)
        ended_();
}

void SessionExchange::dismissLoading()
{
    if (loading_)
        loading_->dismiss();
}

void SessionExchange::runMessageLoop()
{
    // Whatever the loop dispatches now happens in the middle of an exchange: handlers see busy().
    ++depth_;
    QCoreApplication::processEvents();
    --depth_;
}

void SessionExchange::showLoading()
{
    if (loading_)
        loading_->showCentred();
    runMessageLoop();
}

void SessionExchange::hideLoading()
{
    if (depth_ == 0)
        dismissLoading();
    runMessageLoop();
}

void SessionExchange::finishLoading()
{
    dismissLoading();
    runMessageLoop();
}

void SessionExchange::clearLoading()
{
    if (!loading_)
        return;
    loading_->dismiss();
    ++depth_;
    // The window system answers (or the loading window's own limit ends the wait) soon.
    while (!loading_->gone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --depth_;
}

void SessionExchange::runMessageLoopFor(std::chrono::milliseconds duration, bool endOnAnnouncement)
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

void SessionExchange::pause(std::chrono::milliseconds duration)
{
    runMessageLoopFor(duration, false);
}

std::chrono::milliseconds SessionExchange::waitForDeviceChange(std::chrono::milliseconds limit,
                                                               std::chrono::milliseconds pollStep)
{
    if (!announcer_)
        return ExchangeHooks::waitForDeviceChange(limit, pollStep);
    QElapsedTimer clock;
    clock.start();
    runMessageLoopFor(limit, true);
    return std::chrono::milliseconds(clock.elapsed());
}

std::optional<WriteResult> runWrite(SessionExchange& exchange, const std::function<WriteResult()>& change)
{
    if (exchange.busy())
        return std::nullopt;
    const SessionExchange::Scope scope(exchange);
    return change();
}

} // namespace vkm

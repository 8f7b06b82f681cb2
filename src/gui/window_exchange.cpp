#include "gui/window_exchange.h"

#include <QCoreApplication>
#include <QThread>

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
        loading_.hide();
    runMessageLoop();
}

void WindowExchange::finishLoading()
{
    loading_.hide();
    runMessageLoop();
}

void WindowExchange::pause(std::chrono::milliseconds duration)
{
    QThread::msleep(static_cast<unsigned long>(duration.count()));
    runMessageLoop();
}

} // namespace vkm

#include "gui/window_exchange.h"

#include <QCoreApplication>
#include <QThread>

namespace vkm {

WindowExchange::WindowExchange(QWidget* mainWindow) : loading_(mainWindow) {}

void WindowExchange::showLoading()
{
    loading_.showCentred();
    QCoreApplication::processEvents();
}

void WindowExchange::hideLoading()
{
    loading_.hide();
    QCoreApplication::processEvents();
}

void WindowExchange::pause(std::chrono::milliseconds duration)
{
    QThread::msleep(static_cast<unsigned long>(duration.count()));
    QCoreApplication::processEvents();
}

} // namespace vkm

#include "gui/loading_window.h"

#include "gui/skin.h"

#include <QPainter>
#include <QWindow>

namespace vkm {

namespace {
constexpr int FrameCount = 8;
constexpr int FrameIntervalMs = 90;

QString frameName(int frame)
{
    return QStringLiteral("Loading_%1").arg(frame + 1, 2, 10, QLatin1Char('0'));
}
} // namespace

LoadingWindow::LoadingWindow(QWidget* mainWindow)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), mainWindow_(mainWindow),
      animation_(this)
{
    setObjectName(QStringLiteral("FormLoadingUI"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Width, Height);
    animation_.setInterval(FrameIntervalMs);
    connect(&animation_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % FrameCount;
        update();
    });
}

void LoadingWindow::showCentred()
{
    const QRect main = mainWindow_->geometry();
    move(main.left() + (main.width() - Width) / 2, main.top() + (main.height() - Height) / 2);
    if (!isVisible()) {
        // Transient for the main window: window managers place it where it is asked to be, above the main
        // window, without asking the user to place it.
        if (!windowHandle())
            create();
        if (windowHandle() && mainWindow_->windowHandle())
            windowHandle()->setTransientParent(mainWindow_->windowHandle());
        show();
        animation_.start();
    }
}

void LoadingWindow::hideEvent(QHideEvent* event)
{
    animation_.stop();
    QWidget::hideEvent(event);
}

void LoadingWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), skinPicture(frameName(frame_)));
}

} // namespace vkm

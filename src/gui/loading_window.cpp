/*
 * Shows a frameless, always-on-top, translucent tool window looping an eight-frame animation
 * centred over the main window, and keeps it in step with what the window system has actually
 * done. showCentred and dismiss only record wanted_ and call settle. settle acts only when no
 * request is pending; if the change is not yet seen on screen, it waits for an Expose on the
 * window handle or for a one-second timer. requestDone then clears the wait and calls settle
 * again.
 */
#include "gui/loading_window.h"

#include "gui/skin.h"

#include <QPainter>
#include <QWindow>

namespace vkm {

namespace {
constexpr int FrameIntervalMs = 90;
constexpr int ConfirmationLimitMs = 1000;

QString frameName(int frame)
{
    // One-based and padded to two digits: frame 0 gives Loading_01 and frame 7 gives Loading_08.
    return QStringLiteral("Loading_%1").arg(frame + 1, 2, 10, QLatin1Char('0'));
}
} // namespace

LoadingWindow::LoadingWindow(QWidget* mainWindow)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), mainWindow_(mainWindow),
      animation_(this), confirmationLimit_(this)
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
    confirmationLimit_.setSingleShot(true);
    confirmationLimit_.setInterval(ConfirmationLimitMs);
    connect(&confirmationLimit_, &QTimer::timeout, this, &LoadingWindow::requestDone);
}

void LoadingWindow::showCentred()
{
    const QRect main = mainWindow_->geometry();
    // Integer division centres it: a main window at left 100 and 1000 wide gives left 100 + (1000
    // - 206) / 2 = 100 + 397 = 497.
    move(main.left() + (main.width() - Width) / 2, main.top() + (main.height() - Height) / 2);
    wanted_ = true;
    settle();
}

void LoadingWindow::dismiss()
{
    wanted_ = false;
    settle();
}

bool LoadingWindow::onScreen() const
{
    return windowHandle() && windowHandle()->isExposed();
}

void LoadingWindow::settle()
{
    // Returns while a request is unconfirmed, and also when visibility already matches wanted_, so
    // repeated calls do nothing.
    if (pending_ != Pending::Nothing || wanted_ == isVisible())
        return;
    if (wanted_) {
        if (!windowHandle()) {
            create();
            windowHandle()->installEventFilter(this);
        }
        // Transient for the main window: window managers place it where it is asked to be, above the main
        // window, without asking the user to place it.
        if (mainWindow_->windowHandle())
            windowHandle()->setTransientParent(mainWindow_->windowHandle());
        show();
        animation_.start();
        pending_ = onScreen() ? Pending::Nothing : Pending::Mapping;
    } else {
        hide();
        pending_ = onScreen() ? Pending::Unmapping : Pending::Nothing;
    }
    if (pending_ != Pending::Nothing)
        confirmationLimit_.start();
}

void LoadingWindow::requestDone()
{
    pending_ = Pending::Nothing;
    confirmationLimit_.stop();
    settle();
}

bool LoadingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        const bool confirmed =
            (pending_ == Pending::Mapping && onScreen()) || (pending_ == Pending::Unmapping && !onScreen());
        // Queued, so requestDone and the settle it calls run after this Expose has been delivered
        // rather than inside its delivery.
        if (confirmed)
            QMetaObject::invokeMethod(this, &LoadingWindow::requestDone, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void LoadingWindow::hideEvent(QHideEvent* event)
{
    animation_.stop();
    frames_ = {};
    QWidget::hideEvent(event);
}

void LoadingWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPixmap& frame = frames_[std::size_t(frame_)];
    if (frame.isNull())
        frame = loadSkinPicture(frameName(frame_));
    painter.drawPixmap(rect(), frame);
}

} // namespace vkm

/*
 * Watches input that reaches the program's own windows and reports it as keyChanged and
 * buttonChanged signals. While running, the object sits as an event filter on the whole
 * application, so it sees every event before any widget does. Keys are reported by the virtual key
 * of their X11 keycode; mouse buttons go through buttonOf. Events are only observed, never
 * consumed.
 */
#include "gui/window_input_capture.h"

#include "platform/virtual_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace vkm {

namespace {

// Buttons without a macro counterpart give nothing, so their presses and releases are not reported
// at all.
std::optional<macro::MouseButton> buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return macro::MouseButton::Left;
    case Qt::RightButton:
        return macro::MouseButton::Right;
    case Qt::MiddleButton:
        return macro::MouseButton::Middle;
    case Qt::BackButton:
        return macro::MouseButton::Backward;
    case Qt::ForwardButton:
        return macro::MouseButton::Forward;
    default:
        return std::nullopt;
    }
}

} // namespace

bool WindowInputCapture::start()
{
    // The flag pairs install and removal, so start and stop can each be called again without harm.
    if (!running_)
        QCoreApplication::instance()->installEventFilter(this);
    running_ = true;
    return true;
}

void WindowInputCapture::stop()
{
    if (running_)
        QCoreApplication::instance()->removeEventFilter(this);
    running_ = false;
}

bool WindowInputCapture::eventFilter(QObject* watched, QEvent* event)
{
    // An input event passes the filter once on its window and again on each widget it travels through;
    // only the window's copy counts.
    if (!qobject_cast<QWindow*>(watched))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        emit keyChanged(virtualKeyOfX11Keycode(key->nativeScanCode()), event->type() == QEvent::KeyPress);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (const auto button = buttonOf(static_cast<QMouseEvent*>(event)->button()))
            emit buttonChanged(*button, event->type() == QEvent::MouseButtonPress);
        break;
    default:
        break;
    }
    // False lets every event go on to its widgets as if no filter were there.
    return false;
}

} // namespace vkm

/*
 * Draws a dashed frame just outside whichever control of a window holds the keyboard focus.
 * installFocusFrame makes a hidden child frame and hooks the application's focus changes, and
 * follow moves, shows or hides that frame for each newly focused widget.
 */
#include "gui/focus_frame.h"

#include <QApplication>
#include <QFrame>
#include <QPointer>

namespace vkm {

namespace {

constexpr int FrameMargin = 2; // the frame lies just outside the control

void follow(QFrame* frame, QWidget* window, QWidget* focused)
{
    // The frame hides when the focus leaves the window, lands on the window itself, or lands on a
    // hidden widget.
    if (!focused || focused == window || !window->isAncestorOf(focused) || !focused->isVisible()) {
        frame->hide();
        return;
    }
    const QRect area(focused->mapTo(window, QPoint(0, 0)), focused->size());
    frame->setGeometry(area.adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin));
    frame->show();
    // Raising keeps the frame above sibling controls created after it.
    frame->raise();
}

} // namespace

void installFocusFrame(QWidget* window)
{
    auto* frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("FocusFrame"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setStyleSheet(QStringLiteral("QFrame#FocusFrame { border: 1px dashed rgb(230,230,230); "
                                        "background: transparent; }"));
    frame->hide();
    // follow runs only while the window still exists.
    const QPointer<QWidget> guardedWindow(window);
    QObject::connect(qApp, &QApplication::focusChanged, frame, [frame, guardedWindow](QWidget*, QWidget* now) {
        if (guardedWindow)
            follow(frame, guardedWindow, now);
    });
}

} // namespace vkm

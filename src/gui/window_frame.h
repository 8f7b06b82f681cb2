#pragma once

#include "shell/page_navigation.h"

#include <QPoint>
#include <QRegion>
#include <QSize>
#include <optional>

class QEvent;
class QLabel;
class QMouseEvent;
class QWidget;

namespace vkm {

// The borderless window's frame: its shape and size from the skin (or the page's own size), the hint line's
// place on it, and moving the window by a page background.
class WindowFrame {
public:
    WindowFrame(QWidget& window, QLabel& hintLine);

    // The skin's size and shape, centred on the screen.
    void shape();
    // The window takes the page's own size (unmasked) when it has one, the skin's size and shape otherwise.
    void fitToPage(PageGroup group);
    // The hint line: near the bottom edge, or where the page shown wants it.
    void placeHintLine(PageGroup group);
    // A press on a background: the window manager moves the window, or it follows the pointer itself.
    void startMove(const QMouseEvent& press);
    // While the window follows the pointer, a move or the release moves it; whether `event` was that.
    bool followPointer(const QEvent& event);

private:
    QWidget& window_;
    QLabel& hintLine_;
    QSize ordinarySize_;               // the skin's window size, which every page without its own size has
    QRegion ordinaryMask_;             // and its shape
    std::optional<QPoint> dragOffset_; // pointer to window corner while the window follows the pointer
};

} // namespace vkm

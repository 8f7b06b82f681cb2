#pragma once

#include "session/session_exchange.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>

namespace vkm {

// TFormLoadingUI: a borderless, always-on-top, see-through window of 206 x 196 with an animated picture,
// shown centred over the main window while the mouse is being read or written. Its animation runs only
// while it is visible.
// Window systems map and unmap asynchronously, and a window manager maps a window it was asked to map even
// when the client took the request back meanwhile: so the window is hidden only once it has reached the
// screen, and shown again only once it has left it; what is asked for in between is done then.
class LoadingWindow : public QWidget, public LoadingIndicator {
    Q_OBJECT
public:
    static constexpr int Width = 206;
    static constexpr int Height = 196;

    explicit LoadingWindow(QWidget* mainWindow);
    // Shows it centred over the main window: left = main.left + (main.width - 206) div 2, the same for top.
    void showCentred() override;
    // Takes it away, at once or as soon as the window system has shown it.
    void dismiss() override;
    // Neither on screen nor on its way there or away.
    bool gone() const override { return !wanted_ && !isVisible() && pending_ == Pending::Nothing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Pending { Nothing, Mapping, Unmapping };
    // Brings the window to what is wanted unless the window system has not yet done the last request.
    void settle();
    void requestDone();
    bool onScreen() const;

    QWidget* mainWindow_;
    QTimer animation_;
    // The frames of the animation, each decoded when first drawn and all let go of when the window hides: they are
    // large, and shown only for the moments a read or write takes.
    static constexpr int FrameCount = 8;
    std::array<QPixmap, FrameCount> frames_;
    int frame_ = 0;
    bool wanted_ = false;
    Pending pending_ = Pending::Nothing;
    // A window system that never confirms a request is not waited for longer than this.
    QTimer confirmationLimit_;
};

} // namespace vkm

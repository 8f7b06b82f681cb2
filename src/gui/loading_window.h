#pragma once

#include <QTimer>
#include <QWidget>

namespace vkm {

// TFormLoadingUI: a borderless, always-on-top, see-through window of 206 x 196 with an animated picture,
// shown centred over the main window while the mouse is being read or written. Its animation runs only
// while it is visible.
class LoadingWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 206;
    static constexpr int Height = 196;

    explicit LoadingWindow(QWidget* mainWindow);
    // Shows it centred over the main window: left = main.left + (main.width - 206) div 2, the same for top.
    void showCentred();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* mainWindow_;
    QTimer animation_;
    int frame_ = 0;
};

} // namespace vkm

#pragma once

#include <QObject>

class QMouseEvent;
class QWidget;

namespace vkm {

class LanguageMenus;
class MouseSession;
class PageHost;
class RollingCaptions;
class StatusLine;
class WindowFrame;
class WindowOperations;

// What the pointer does on the pages, seen through an event filter on every control: a press ends the
// status line's hold on an outcome, a background moves the window or opens the window's menu, a picture
// closes the menus, captions react to hovering, a control's hint goes to the hint line, and the overlay of a
// page that waits for its mouse lets the bar's buttons answer.
class PageEvents : public QObject {
    Q_OBJECT
public:
    struct Parts {
        WindowFrame& frame;
        StatusLine& status;
        LanguageMenus& menus;
        RollingCaptions& captions;
        PageHost& pages;
        MouseSession& session;
        WindowOperations& operations;
    };
    PageEvents(const Parts& parts, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void menusHideRequested();

private:
    // A press or release on the overlay of a page that waits for its mouse: the bar's buttons still answer
    // (those that need the mouse say it is missing), the background still moves the window.
    bool overlayMouseEvent(QWidget* overlay, QMouseEvent* event);

    Parts parts_;
};

} // namespace vkm

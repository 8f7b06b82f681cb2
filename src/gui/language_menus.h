#pragma once

#include "gui/qt_translations.h"

#include <QObject>

class QPoint;
class QSystemTrayIcon;
class QWidget;

namespace vkm {

class AppMenu;
class KeyMenuWidget;
class PageHost;
class RollingCaptions;
struct PageContext;

// The language set in force and the menus that choose it: switching the skin, layout and texts of the window,
// its pages, bars and menus to a set; the tray icon and the window's own menu (with the about message), whose
// language entries and the bar's language buttons choose a set that is remembered for the next start.
class LanguageMenus : public QObject {
    Q_OBJECT
public:
    LanguageMenus(QWidget& window, PageContext& context, PageHost& pages, KeyMenuWidget& keyMenu,
                  RollingCaptions& captions);

    // Set `setNumber`'s skin, layout and language on the window and the pages built so far; pages built
    // later take them when they are built.
    void useSet(int setNumber);
    // The user chose a set (a language button or a menu): switched to and remembered for the next start.
    void choose(int setNumber);
    void popupWindowMenu(const QPoint& at);
    // Forget the tray icon as the window closes.
    void hideTray();

signals:
    // The layout and language of `useSet` are on the window: what the window itself places can follow.
    void setApplied();
    // The page selected is to be shown again in the new set.
    void selectedPageWanted();
    void showRequested();
    void quitRequested();

private:
    void createMenus();
    void createTray();
    void showAbout();

    QWidget& window_;
    PageContext& context_;
    PageHost& pages_;
    KeyMenuWidget& keyMenu_;
    RollingCaptions& captions_;
    QSystemTrayIcon* tray_ = nullptr; // made after the first frame
    QtTranslations qtTranslations_;
    AppMenu* trayMenu_ = nullptr;
    AppMenu* windowMenu_ = nullptr; // the window's own context menu, on a right press on a page background
};

} // namespace vkm

#include "gui/language_menus.h"

#include "base/language_choice.h"
#include "gui/app_icon.h"
#include "gui/app_menu.h"
#include "gui/bar_buttons.h"
#include "gui/first_frame.h"
#include "gui/key_menu_widget.h"
#include "gui/message_dialog.h"
#include "gui/page_host.h"
#include "gui/pages/page_context.h"
#include "gui/rolling_captions.h"
#include "gui/skin.h"

#include <QApplication>
#include <QSystemTrayIcon>

namespace vkm {

LanguageMenus::LanguageMenus(QWidget& window, PageContext& context, PageHost& pages, KeyMenuWidget& keyMenu,
                             RollingCaptions& captions)
    : QObject(&window), window_(window), context_(context), pages_(pages), keyMenu_(keyMenu), captions_(captions)
{
    for (int set = 1; set <= 3; ++set)
        pages_.setBarAction(QStringLiteral("Lang%1").arg(set), [this, set] { choose(set); });
    createMenus();
}

void LanguageMenus::createMenus()
{
    trayMenu_ = new AppMenu(AppMenu::Kind::Tray, &window_);
    windowMenu_ = new AppMenu(AppMenu::Kind::Window, &window_);
    connect(trayMenu_, &AppMenu::showRequested, this, &LanguageMenus::showRequested);
    connect(windowMenu_, &AppMenu::aboutRequested, this, &LanguageMenus::showAbout);
    for (AppMenu* menu : {trayMenu_, windowMenu_}) {
        connect(menu, &AppMenu::languageChosen, this, &LanguageMenus::choose);
        connect(menu, &AppMenu::quitRequested, this, &LanguageMenus::quitRequested);
    }
    // The tray icon connects to the desktop's session bus (or waits for one to fail to start), the icon's pictures
    // are decoded and handed to the window system, and asking the desktop for its tray takes round trips: none of
    // it needs to come before the first frame. Every window takes the application's icon.
    runAfterFirstFrame(window_, [this] {
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(applicationIcon());
        createTray();
    });
}

void LanguageMenus::createTray()
{
    tray_ = new QSystemTrayIcon(&window_); // found by name like the window's controls
    tray_->setObjectName(QStringLiteral("TrayIcon"));
    tray_->setIcon(window_.windowIcon());
    tray_->setToolTip(window_.windowTitle());
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit showRequested();
    });
    if (QSystemTrayIcon::isSystemTrayAvailable())
        tray_->show();
}

void LanguageMenus::useSet(int setNumber)
{
    useSkinSet(setNumber);
    showSkinPicturesOfSet(&window_);
    for (int set = 1; set <= 3; ++set)
        pages_.setBarPicture(QStringLiteral("Lang%1").arg(set),
                             set == setNumber ? PageHost::ChosenLook : PageHost::UnchosenLook);
    context_.state.setNumber = setNumber;
    qtTranslations_.useForSet(setNumber);
    context_.layout.loadSet(setNumber);
    const LanguageTable& table = context_.table();
    pages_.applyLayoutAndLanguage(table);
    keyMenu_.applyLook(table, readKeyMenuLook(context_.layout.section()));
    for (AppMenu* menu : {trayMenu_, windowMenu_})
        menu->applyLanguage(table, setNumber);
    emit setApplied();
    context_.layout.flushWarnings();
    captions_.restart(context_.text(barCaptionKey(QStringLiteral("Lang%1").arg(setNumber))));
    messages::setOkText(context_.text(QStringLiteral("Str511")));
    // The title the task bar and the window manager show is the table's; the design caption only names
    // the running instance.
    const QString title = context_.text(QStringLiteral("Title"));
    QApplication::setApplicationDisplayName(title);
    window_.setWindowTitle(title);
    if (tray_)
        tray_->setToolTip(title);
}

void LanguageMenus::choose(int setNumber)
{
    if (context_.session.exchange().busy())
        return;
    // The pages stay blocked after the switch when they were blocked before it (no mouse read yet).
    const bool wasBlocked = pages_.blocked();
    pages_.setBlocked(true);
    useSet(setNumber);
    emit selectedPageWanted();
    pages_.setBlocked(wasBlocked);
    if (const Result<> remembered = rememberSetNumber(setNumber); !remembered)
        qWarning("%s", qPrintable(logText(remembered.message())));
}

void LanguageMenus::popupWindowMenu(const QPoint& at)
{
    windowMenu_->popup(at);
}

void LanguageMenus::hideTray()
{
    if (tray_)
        tray_->hide();
}

void LanguageMenus::showAbout()
{
    messages::show(&window_,
                   context_.text(QStringLiteral("Str961"))
                       .arg(context_.text(QStringLiteral("Title")), QApplication::applicationVersion()),
                   context_.tableFont());
}

} // namespace vkm

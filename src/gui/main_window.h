#pragma once

#include "gui/loading_window.h"
#include "gui/pages/page.h"
#include "gui/qt_translations.h"
#include "session/mouse_session.h"
#include "shell/caption_roller.h"
#include "shell/page_navigation.h"
#include "shell/profile_mode.h"

#include <QHash>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vkm {

class ButtonBar;
class ButtonPage;
class CaptionLabel;
class KeyMenuWidget;
class AppMenu;
class StatusLine;
class WindowLayout;
class WindowOperations;

// The one main window: a borderless window shaped by its skin that hosts the pages, the button bar on
// each of the five ordinary pages and page navigation. The mouse behind them is the session's: the window
// shows what the session announces.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString DesignCaption = QStringLiteral("VKM4207x Gaming Mouse v1.0");

    // `hotplug`: devices are announced (udev), so the monitor counts only when told.
    MainWindow(HidBackend& backend, const Timing& timing, int setNumber, bool hotplug);
    ~MainWindow() override;

    MouseSession& session() { return session_; }
    WindowLayout& layout() { return *layout_; }
    LoadingWindow& loadingWindow() { return loading_; }

    // The page selection the page buttons have made.
    const PageNavigation& navigation() const { return navigation_; }
    int currentPage() const; // 1..7: the number of the page group shown
    // Builds, hidden, every page not built yet; pages are otherwise built when they are first shown.
    void buildAllPages();
    // Column of the engineering captions, chosen once at start from the system locale (Chinese in China).
    int engineeringCaptionColumn() const { return engineeringCaptionLanguage_; }

public slots:
    void activateFromAnotherStart();
    // The engineering page (Ctrl+Shift+E, `--engineering`); with no mouse read, Str022 and nothing more.
    void openEngineeringPage();
    // `--engineering`: the engineering page opens once, as soon as the mouse's buttons are first shown.
    void openEngineeringPageOnceMouseShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- Creation, skin, layout and language (main_window.cpp) ---
    void createWindow();
    // The files that could not be read at start, on the hint line and in the message dialog.
    void showStartProblems(const QStringList& problems);
    // The bar's actions and the hint line; a page is built when it is first needed.
    void createPages();
    // The page of `group`, built with its bar, its layout and language and the current image first.
    Page* page(PageGroup group);
    Page* buildPage(PageGroup group);
    ButtonPage* buttonPage();
    // The pages built so far.
    std::vector<Page*> builtPages() const;
    void createKeyMenu();
    void shapeWindow();
    // What the start needs from files; the problems met, in the user's words.
    QStringList loadConfiguration();
    // The session's announcements, shown: messages, status, blocking, and the key page following the mouse.
    void followSession();
    void applyLayoutAndLanguage();
    void switchLanguage(int setNumber);
    // Set `setNumber`'s layout and language on the window and the pages built so far; pages built later
    // take them when they are built.
    void useLanguageSet(int setNumber);
    // The user chose a set (language button or a menu): switched to and remembered for the next start.
    void chooseLanguage(int setNumber);
    // The tray icon and the window's own menu, with the same language entries.
    void createMenus();
    void showAbout();
    QString text(const QString& key) const;

    // --- Navigation (main_window_navigation.cpp) ---
    void barButtonClicked(const QString& stem);
    void profileModeClicked(ProfileMode mode);
    void otherPageClicked(const PageSelection& selection);
    bool pageButtonProceeds(bool profileModeButton);
    void showPage(PageGroup group);
    // The fire page and the engineering page hold nothing between visits that the editor state does not (the fire
    // page is set up afresh at each opening, the engineering page shows the state and its unlock lives there): once
    // left, they are deleted with their bars, to be built again on the next visit. They are the window's largest.
    void releasePageWhenLeft(PageGroup group);
    void showSelectedPage();
    void setBarPicture(const QString& stem, const QString& picture);
    // Every page and file button in its unchosen look, and `stem`'s (if any) in the chosen look.
    void showChosenPageButton(const QString& stem);
    void setPagesBlocked(bool blocked);
    bool pagesBlocked() const;
    void hideMenus();
    void handleHover(CaptionLabel* label, bool entered);
    // A press or release on the overlay of a page that waits for its mouse: the bar's buttons still answer
    // (those that need the mouse say it is missing), the background still moves the window.
    bool overlayMouseEvent(QWidget* overlay, QMouseEvent* event);
    void startWindowMove(QMouseEvent* press);
    void applyRoll(const RollEffects& effects);
    void openWebPage();

    // --- The fire page's way in and back (main_window_fire.cpp) ---
    void openFirePage(const FireOpening& opening);
    void closeFirePage(const FireOpening& opening, const QString& caption);

    // --- Engineering page (main_window_engineering.cpp) ---
    void createEngineeringShortcut();
    // The window takes the engineering page's size (unmasked) for it, the skin's size for the others.
    void fitWindowToPage(PageGroup group);
    // The hint line: under the page, or beside the engineering page's buttons where its tabs leave no room.
    void placeHintLine(PageGroup group);

    // --- The mouse as the window shows it (main_window_session.cpp) ---
    void showNoDevicePage();
    // The key page follows the profile the image holds: shown when a profile is selected, else only set.
    void followProfileOfImage();
    // The key page of profile 0..2, with its selection checked and its mode button in the chosen look.
    void showProfilePage(int profile);

    Timing timing_;
    LoadingWindow loading_;
    MouseSession session_;
    AppState& state_; // the session's
    std::unique_ptr<WindowLayout> layout_;
    std::unique_ptr<PageContext> context_;
    KeyMenuWidget* keyMenu_ = nullptr;
    QSystemTrayIcon tray_;
    QtTranslations qtTranslations_;
    AppMenu* trayMenu_ = nullptr;
    AppMenu* windowMenu_ = nullptr; // the window's own context menu, on a right press on a page background
    QTimer labelRun_;
    CaptionRoller roller_;

    std::array<Page*, PageGroupCount> pages_{}; // null until first needed
    // Built with their pages: the bars of the five ordinary pages, then the fire page's window buttons.
    std::array<ButtonBar*, PageGroupCount> bars_{}; // by page group; null for a page without a bar
    // The picture each bar button shows, for bars built later; stems not listed show their start picture.
    QHash<QString, QString> barPictures_;
    bool pagesBlocked_ = false;
    QHash<QString, std::function<void()>> barActions_;
    PageNavigation navigation_;
    QLabel* hintLabel_ = nullptr;
    StatusLine* statusLine_ = nullptr; // what hintLabel_ shows
    WindowOperations* operations_ = nullptr;
    QSize ordinarySize_;               // the skin's window size, which every page but the engineering page has
    std::optional<QPoint> dragOffset_; // pointer to window corner while the window follows the pointer
    QString languageCaptionMemory_[3];
    int engineeringCaptionLanguage_ = 0;
};

} // namespace vkm

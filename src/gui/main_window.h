#pragma once

#include "gui/loading_window.h"
#include "gui/pages/page.h"
#include "session/mouse_session.h"
#include "shell/page_navigation.h"
#include "shell/profile_mode.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace vkm {

class KeyMenuWidget;
class LanguageMenus;
class PageEvents;
class PageHost;
class RollingCaptions;
class StatusLine;
class WindowFrame;
class WindowLayout;
class WindowOperations;

// The one main window: a borderless window shaped by its skin that hosts the pages and navigates between
// them. It composes the parts that do the rest: the pages and their bars (PageHost), the frame
// (WindowFrame), the language and menus (LanguageMenus), the rolling captions (RollingCaptions), the
// pointer on the pages (PageEvents) and the dialogs around operations (WindowOperations). The mouse behind
// them is the session's: the window shows what the session announces.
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

public slots:
    void activateFromAnotherStart();
    // The engineering page (Ctrl+Shift+E, `--engineering`); with no mouse read, Str022 and nothing more.
    void openEngineeringPage();
    // `--engineering`: the engineering page opens once, as soon as the mouse's buttons are first shown.
    void openEngineeringPageOnceMouseShown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // --- Creation (main_window.cpp) ---
    void createWindow();
    // The hint line, the window's parts and what each bar button does.
    void createParts();
    // A page just built: what it asks of the window reaches the window's parts.
    void connectPage(Page* page);
    // What the start needs from files; the problems met, in the user's words.
    QStringList loadConfiguration();
    // The files that could not be read at start, on the hint line and in the message dialog.
    void showStartProblems(const QStringList& problems);
    void hideMenus();

    // --- Navigation (main_window_navigation.cpp) ---
    void profileModeClicked(ProfileMode mode);
    void otherPageClicked(const PageSelection& selection);
    bool pageButtonProceeds(bool profileModeButton);
    void showPage(PageGroup group);
    void showSelectedPage();

    // --- The fire page's way in and back (main_window_fire.cpp) ---
    void openFirePage(const FireOpening& opening);
    void closeFirePage(const FireOpening& opening, const QString& caption);

    // --- The mouse as the window shows it (main_window_session.cpp) ---
    // The session's announcements, shown: messages, status, blocking, and the key page following the mouse.
    void followSession();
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
    PageNavigation navigation_;
    QLabel* hintLabel_ = nullptr;
    std::unique_ptr<WindowFrame> frame_;
    KeyMenuWidget* keyMenu_ = nullptr;
    StatusLine* statusLine_ = nullptr; // what hintLabel_ shows
    WindowOperations* operations_ = nullptr;
    PageEvents* pageEvents_ = nullptr;
    PageHost* pages_ = nullptr;
    RollingCaptions* captions_ = nullptr;
    LanguageMenus* language_ = nullptr;
};

} // namespace vkm

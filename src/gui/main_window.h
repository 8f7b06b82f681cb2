#pragma once

#include "device/connection_monitor.h"
#include "device/event_reader.h"
#include "device/hid_link.h"
#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "gui/pages/page.h"
#include "gui/qt_translations.h"
#include "gui/window_exchange.h"
#include "shell/caption_roller.h"
#include "shell/profile_mode.h"

#include <QHash>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vkm {

class ButtonBar;
class ButtonPage;
struct FireOpening;
class CaptionLabel;
class KeyMenuWidget;
class AppMenu;
class StatusLine;
class WindowLayout;

// The one main window: a borderless window shaped by its skin that hosts the pages, the button bar on
// each of the five ordinary pages, page navigation, and the life of the mouse connection behind them
// (finding, reading back, losing it).
class MainWindow : public QWidget, public MonitorHost {
    Q_OBJECT
public:
    static constexpr int PageCopies = 5;
    static inline const QString DesignCaption = QStringLiteral("VKM4207x Gaming Mouse v1.0");

    // `hotplug`: devices are announced (udev), so the monitor counts only when told.
    MainWindow(HidBackend& backend, const Timing& timing, int setNumber, bool hotplug);
    ~MainWindow() override;

    AppState& state() { return state_; }
    ConnectionMonitor& monitor() { return monitor_; }
    WindowExchange& exchange() { return exchange_; }
    WindowLayout& layout() { return *layout_; }

    void deviceChecked(const DeviceCheckResult& result) override;
    void deviceLost() override;
    void stillNoMouse() override;

    int currentPage() const; // 1..7: the page group shown
    // Builds, hidden, every page not built yet; pages are otherwise built when they are first shown.
    void buildAllPages();
    int currentDpiLevel() const { return currentDpiLevel_; } // 0-based, as the mouse last reported it
    // How often the event reader has woken: at rest it does not.
    int eventReaderWakeUps() const { return reader_.wakeUps(); }
    // Column of the engineering captions, chosen once at start from the system locale (Chinese in China).
    int engineeringCaptionColumn() const { return engineeringCaptionLanguage_; }

public slots:
    void activateFromAnotherStart();
    // The engineering page (Ctrl+Shift+E, `--engineering`); with no mouse read, Str022 and nothing more.
    void openEngineeringPage();
    // `--engineering`: the engineering page opens once, as soon as the mouse's buttons are first shown.
    void openEngineeringPageOnceMouseShown();

signals:
    // The mouse's own DPI button moved it to `level` (0-based).
    void dpiLevelReported(int level);
    // A read-back finished: the mouse's buttons are on the page and the window takes clicks.
    void mouseShown();
    // The shown mouse went away (unplugged, or gone for good after a restart).
    void mouseLost();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- Creation, skin, layout and language (main_window.cpp) ---
    void createWindow();
    // The files that could not be read at start, on the hint line and in the message dialog.
    void showStartProblems(const QStringList& problems);
    // The factory of each page group; a page is built when it is first needed.
    void createPages();
    // The page of `group` (1..7), built with its bar, its layout and language and the current image first.
    Page* page(int group);
    Page* buildPage(int group);
    ButtonPage* buttonPage();
    // The pages built so far.
    std::vector<Page*> builtPages() const;
    void createSelections();
    void createKeyMenu();
    void shapeWindow();
    // What the start needs from files; the problems met, in the user's words.
    QStringList loadConfiguration();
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
    void otherPageClicked(int radio);
    bool pageButtonProceeds(bool profileModeButton);
    void showPage(int group);
    // The fire page and the engineering page hold nothing between visits that the editor state does not (the fire
    // page is set up afresh at each opening, the engineering page shows the state and its unlock lives there): once
    // left, they are deleted with their bars, to be built again on the next visit. They are the window's largest.
    void releasePageWhenLeft(int group);
    void showSelectedPage();
    void checkSelection(int radio);
    int checkedSelection() const;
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
    void connectFirePageWays(Page* page);
    void openFirePage(const FireOpening& opening);
    void closeFirePage(const FireOpening& opening, const QString& caption);

    // --- Engineering page (main_window_engineering.cpp) ---
    Page* createEngineeringPage();
    void createEngineeringShortcut();
    // The window takes the engineering page's size (unmasked) for it, the skin's size for the others.
    void fitWindowToPage(int group);
    // The hint line: under the page, or beside the engineering page's buttons where its tabs leave no room.
    void placeHintLine(int group);

    // --- Device life (main_window_device.cpp) ---
    void readMouseIntoWindow();
    void refreshPagesFromImage();
    void refreshPages();
    void fillFromDefaultImage();
    void showNoDevicePage();
    void readCurrentDpiLevel();
    void showProfileReportedByMouse();
    // The key page of profile 0..2, with its selection checked and its mode button in the chosen look.
    void showProfilePage(int profile);
    bool deferWhileBusy(const std::function<void()>& refresh);
    // What the window is doing about the mouse (looking, reading, none found), on the hint line.
    void showDeviceStatus(const QString& status);
    // The mouse is gone: the no-device page, blocked, with the status line saying so.
    void showMouseGone();

    // --- Whole-image operations and messages (main_window_files.cpp) ---
    // Shows what the user must be told of `result`; a change made says `doneText` on the status line. A failed
    // write is first judged by reading back what it touched; when the mouse does not hold the change whole,
    // the window offers to write it again. A mouse that left during the write is shown gone first.
    void showResult(const WriteResult& result, const QString& doneText = QString());
    void settleFailedWriteAndOfferAgain(const WriteResult& failure);
    // Shows Str022 and says so when the mouse's command or data handle is not open.
    bool refusedWithoutMouse();
    // Asks `question` with Confirm and Cancel; true when the user confirmed.
    bool userAgrees(const QString& question);
    void runWholeImageOperation(const WholeImageOperation& operation, const QString& doneText = QString());
    // The same without showing the result: nothing when another exchange runs.
    std::optional<WriteResult> runWholeImage(const WholeImageOperation& operation);
    WriteCallbacks wholeImageCallbacks();
    void restoreDefaultImageClicked(int number);
    void saveProfileClicked();
    QString settingsTextFilter() const;
    QString withSettingsText(const QString& filter) const;
    void loadProfileClicked();
    void loadSettingsTextFile(const QString& path);

    AppState state_;
    std::atomic<bool> statusRefresh_{false}; // a status refresh is reading the mouse (the reader looks too)
    Timing timing_;
    WindowExchange exchange_;
    HidLink link_;
    MemoryCommands memory_;
    WriteJournal journal_{memory_}; // the writes of the last exchange
    ConnectionMonitor monitor_;
    EventReader reader_;
    std::unique_ptr<WindowLayout> layout_;
    std::unique_ptr<PageContext> context_;
    KeyMenuWidget* keyMenu_ = nullptr;
    QSystemTrayIcon tray_;
    QtTranslations qtTranslations_;
    AppMenu* trayMenu_ = nullptr;
    AppMenu* windowMenu_ = nullptr; // the window's own context menu, on a right press on a page background
    QTimer labelRun_;
    CaptionRoller roller_;

    std::array<std::function<Page*()>, 7> pageFactories_;
    std::array<Page*, 7> pages_{}; // null until first needed
    // Built with their pages: the bars of the five ordinary pages, then the fire page's window buttons.
    std::array<ButtonBar*, PageCopies + 1> bars_{};
    // The picture each bar button shows, for bars built later; stems not listed show their start picture.
    QHash<QString, QString> barPictures_;
    bool pagesBlocked_ = false;
    QHash<QString, std::function<void()>> barActions_;
    std::array<QRadioButton*, 8> pageSelection_{};
    QLabel* hintLabel_ = nullptr;
    StatusLine* statusLine_ = nullptr; // what hintLabel_ shows
    QSize ordinarySize_;               // the skin's window size, which every page but the engineering page has
    std::optional<QPoint> dragOffset_; // pointer to window corner while the window follows the pointer
    QString languageCaptionMemory_[3];
    int currentDpiLevel_ = 0;
    int engineeringCaptionLanguage_ = 0;
};

} // namespace vkm

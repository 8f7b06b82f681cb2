#pragma once

#include "device/connection_monitor.h"
#include "device/event_reader.h"
#include "device/hid_link.h"
#include "device/memory_commands.h"
#include "gui/image_pair.h"
#include "gui/window_exchange.h"
#include "image/app_state.h"
#include "image/read_back.h"
#include "image/write_result.h"
#include "shell/menu_placement.h"
#include "shell/caption_roller.h"
#include "shell/profile_mode.h"

#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <array>
#include <atomic>
#include <memory>

namespace vkm {

class KeyMenuWidget;
class WindowLayout;
struct MenuEntry;

// The one main window (TForm1): a borderless window shaped by its skin, a stack of page groups, the
// button bar on each of the five ordinary pages, and the life of the mouse connection behind them.
class MainWindow : public QWidget, public MonitorHost {
    Q_OBJECT
public:
    static constexpr int PageCopies = 5;
    static constexpr int ComboKeyCount = 8;
    static inline const QString DesignCaption = QStringLiteral("VKM4207x Gaming Mouse v1.0");

    // `hotplug`: devices are announced (udev), so the monitor counts only when told.
    MainWindow(HidBackend& backend, const Timing& timing, int setNumber, bool hotplug);
    ~MainWindow() override;

    AppState& state() { return state_; }
    HidLink& link() { return link_; }
    ConnectionMonitor& monitor() { return monitor_; }
    WindowExchange& exchange() { return exchange_; }
    RefreshSteps& refreshSteps() { return refreshSteps_; }

    // --- Device life ---
    void Btn_Read();
    void DataBufToUI();
    void RefreshUI() { refreshSteps_.run(); }
    void RefreshErrorAP();
    void InitNoDevice();
    void RefreshCurrentProfileStatus();
    void RefreshCurrentDPIStatus();
    void deviceChecked(const DeviceCheckResult& result) override;
    void deviceLost() override;

    // --- Navigation ---
    void Btn_Main_0Click();
    void Btn_Switch_0Click();
    void Btn_Fixed_0Click();
    void Btn_Adv_0Click();
    void Btn_Breath_0Click();
    void Btn_Macro_0Click();
    void Btn_Update_0Click();
    void Btn_Lang1_0Click() { switchLanguage(1); }
    void Btn_Lang2_0Click() { switchLanguage(2); }
    void Btn_Lang3_0Click() { switchLanguage(3); }
    void RefreshAPPage();
    void HideAllMenu();
    void ShowPnlMain_OnClick(CaptionLabel* label);
    void KeyStatusOnClick(const MenuEntry& entry);
    void Key_AssemblyClick();
    KeyMenuWidget& keyMenu() { return *keyMenu_; }
    void Btn_Confirm1_0Click() { restoreDefaultImageClicked(1); }
    void Btn_Confirm2_0Click() { restoreDefaultImageClicked(2); }
    void Btn_Confirm3_0Click() { restoreDefaultImageClicked(3); }
    void Btn_Save_0Click();
    void Btn_Load_0Click();
    void Btn_LoadBINClick();
    void Btn_ProgramClick();
    void Btn_Web_0Click();
    void Btn_WebLinkClick();
    void Btn_Exit1_0Click() { close(); }
    void Btn_Exit2_0Click() { close(); }
    void Btn_Minimize_0Click() { showMinimized(); }
    void ButtonTypeB_1IconInit();
    void DisableMainButtonControl() { setOverlaysVisible(true); }
    void EnableMainButtonControl() { setOverlaysVisible(false); }

    // Text of a language key in the set in force.
    QString text(const QString& key) const;
    QFont tableFont() const;
    // The names the page 1 key labels show now.
    QStringList keyLabelCaptions() const;
    int currentPage() const; // 1..7: the page group shown
    int currentDpiLevel() const { return currentDpiLevel_; } // 0-based, as the mouse last reported it
    // Column of the engineering captions, chosen once at start from the system locale (Chinese in China).
    int engineeringCaptionColumn() const { return engineeringCaptionLanguage_; }

public slots:
    void activateFromAnotherStart();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // The files that could not be read at start, on the hint line and in the message dialog.
    void showStartProblems(const QStringList& problems);
    void createPages();
    void createBar(int copy);
    void createKeyLabels();
    void placeComboKeys();
    void loadStartImages();
    void ApplyLayoutAndLanguage();
    void applyLanguage();
    void switchLanguage(int setNumber);
    void shapeWindow();
    void setOverlaysVisible(bool visible);
    void showPage(int page);
    void setBarImage(const QString& button, const QString& picture);
    void profileModeClicked(ProfileMode mode);
    void otherPageClicked(int radio);
    bool pageButtonProceeds(bool profileModeButton);
    void checkSelection(int radio);
    int checkedSelection() const;
    void applyRoll(const RollEffects& effects);
    int shownProfile() const;
    void assignToTarget(const QString& code);
    void macroChosen(int record);
    void assemblyKeyConfirmed(const QString& displayText, const QString& code);
    void showResult(const WriteResult& result);
    // Every page and file button in its unchosen look, and `stem`'s (if any) in the chosen look.
    void showChosenPageButton(const QString& stem);
    // Shows Str022 and says so when the mouse's command or data handle is not open.
    bool refusedWithoutMouse();
    void createUpdatePage();
    void placeUpdatePage();
    void restoreDefaultImageClicked(int number);
    WriteCallbacks wholeImageCallbacks();
    bool beginWholeImageOperation();
    void endWholeImageOperation(const WriteResult& result);
    bool deferWhileBusy(const std::function<void()>& refresh);
    void refreshKeyLabels(int profile);
    void handleHover(CaptionLabel* label, bool entered);
    void LabelRunTimer();
    void connectBarButton(const QString& stem, void (MainWindow::*handler)());

    AppState state_;
    std::atomic<bool> statusRefresh_{false};
    Timing timing_;
    WindowExchange exchange_;
    HidLink link_;
    MemoryCommands memory_;
    ConnectionMonitor monitor_;
    EventReader reader_;
    RefreshSteps refreshSteps_;
    std::unique_ptr<WindowLayout> layout_;
    KeyMenuWidget* keyMenu_ = nullptr;
    MenuTarget menuTarget_;
    QSystemTrayIcon tray_;
    QTimer labelRun_;
    CaptionRoller roller_;

    std::array<QWidget*, 7> pages_{};
    std::array<QLabel*, PageCopies> overlays_{};
    std::array<QRadioButton*, 8> pageSelection_{};
    std::array<QRadioButton*, 3> languageSelection_{};
    std::array<ImagePair, 12> keyLabels_{};
    std::array<ImagePair, ComboKeyCount> comboKeys_{};
    QLabel* hintLabel_ = nullptr;
    QString languageCaptionMemory_[3];
    int currentDpiLevel_ = 0;
    int engineeringCaptionLanguage_ = 0;
};

} // namespace vkm

#include "gui/main_window.h"

#include "base/language_choice.h"
#include "base/language_table.h"
#include "fire/fire_script_file.h"
#include "gui/app_icon.h"
#include "gui/app_menu.h"
#include "gui/bar_buttons.h"
#include "gui/button_bar.h"
#include "gui/first_frame.h"
#include "gui/focus_frame.h"
#include "gui/key_menu_widget.h"
#include "gui/message_dialog.h"
#include "gui/pages/advanced_page.h"
#include "gui/pages/button_page.h"
#include "gui/pages/engineering_page.h"
#include "gui/pages/fire_macro_page.h"
#include "gui/pages/lighting_page.h"
#include "gui/pages/macro_page.h"
#include "gui/pages/update_page.h"
#include "gui/skin.h"
#include "gui/status_line.h"
#include "gui/window_layout.h"
#include "image/default_image.h"
#include "macros/macro_library.h"
#include "shell/engineering_captions.h"
#include "shell/page_navigation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace vkm {

namespace {
const QSize FallbackSize{1030, 662};
constexpr std::chrono::seconds OutcomeHoldTime{15}; // long enough to read an outcome the hints leave alone
static_assert(FirePage == MainWindow::PageCopies + 1, "the fire page's window buttons follow the five bars");
} // namespace

MainWindow::MainWindow(HidBackend& backend, const Timing& timing, int setNumber, bool hotplug)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), timing_(timing), exchange_(this), link_(backend),
      memory_(link_, exchange_, timing_), monitor_(link_, memory_, exchange_, timing_, *this, this),
      reader_(link_, timing_, this, {[this] { readCurrentDpiLevel(); }, [this] { showProfileReportedByMouse(); }},
              statusRefresh_),
      layout_(std::make_unique<WindowLayout>()),
      context_(std::make_unique<PageContext>(PageContext{state_, memory_, exchange_, *layout_}))
{
    setObjectName(QStringLiteral("Form1"));
    installFocusFrame(this);
    labelRun_.setParent(this); // found with the window's other timers
    labelRun_.setObjectName(QStringLiteral("LabelRun"));
    connect(&labelRun_, &QTimer::timeout, this, [this] { applyRoll(roller_.tick(layout_->org().rollCaptions)); });
    exchange_.keepJournal(&journal_);
    monitor_.setNotified(hotplug);
    if (hotplug)
        exchange_.followAnnouncements(&monitor_);
    state_.setNumber = setNumber;
    createWindow();
}

MainWindow::~MainWindow()
{
    reader_.stop();
}

void MainWindow::createWindow()
{
    useSkinSet(state_.setNumber);
    // The pictures behind the first page are decoded on other threads while the window is put together.
    const QString background = QStringLiteral("L%1_BackGround");
    decodeSkinPicturesAhead(
        {background.arg(1), background.arg(state_.setNumber), pagePicture(KeyPage, state_.setNumber)});
    setWindowTitle(DesignCaption);
    createKeyMenu();
    createPages();
    createEngineeringShortcut();
    createSelections();
    setPagesBlocked(true);
    createMenus();
    layout_->loadOrg();
    const QStringList startProblems = loadConfiguration();
    shapeWindow();
    engineeringCaptionLanguage_ = engineeringCaptionLanguage(QLocale::system());
    useLanguageSet(state_.setNumber);
    showNoDevicePage();
    showDeviceStatus(text(QStringLiteral("Str852")));
    monitor_.start();
    // A mouse already plugged in is read as soon as the window has shown itself: the read-back's loading window
    // and its exchanges would otherwise come before the first frame.
    runAfterFirstFrame(*this, [this] { monitor_.checkAtStart(); });
    showStartProblems(startProblems);
}

void MainWindow::createMenus()
{
    tray_.setParent(this); // found by name like the window's controls
    tray_.setObjectName(QStringLiteral("TrayIcon"));
    trayMenu_ = new AppMenu(AppMenu::Kind::Tray, this);
    windowMenu_ = new AppMenu(AppMenu::Kind::Window, this);
    tray_.setContextMenu(trayMenu_);
    connect(trayMenu_, &AppMenu::showRequested, this, &MainWindow::activateFromAnotherStart);
    connect(windowMenu_, &AppMenu::aboutRequested, this, &MainWindow::showAbout);
    for (AppMenu* menu : {trayMenu_, windowMenu_}) {
        connect(menu, &AppMenu::languageChosen, this, &MainWindow::chooseLanguage);
        connect(menu, &AppMenu::quitRequested, this, &MainWindow::close);
    }
    connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            activateFromAnotherStart();
    });
    // The icon's pictures are decoded and handed to the window system, and asking the desktop for its tray takes
    // round trips: none of it needs to come before the first frame. Every window takes the application's icon.
    runAfterFirstFrame(*this, [this] {
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(applicationIcon());
        tray_.setIcon(windowIcon());
        if (QSystemTrayIcon::isSystemTrayAvailable())
            tray_.show();
    });
}

void MainWindow::createKeyMenu()
{
    keyMenu_ = new KeyMenuWidget(this);
    keyMenu_->setListRoller(
        &roller_,
        [this](int item, int count, const QString& itemText) {
            return roller_.listPointerMoved(item, count, itemText, true);
        },
        [this](const RollEffects& effects) { applyRoll(effects); });
}

void MainWindow::createPages()
{
    // One line per page group, in group order. A page is built, with its pictures, when it is first needed.
    pageFactories_ = {
        [this] { return new ButtonPage(*context_, *keyMenu_, this); },
        [this] { return new AdvancedPage(*context_, this); },
        [this] { return new LightingPage(*context_, this); },
        [this] { return new MacroPage(*context_, this); },
        [this] { return new UpdatePage(*context_, this); },
        [this] { return new FireMacroPage(*context_, this); },
        [this] { return createEngineeringPage(); },
    };
    barActions_ = {
        {QStringLiteral("Main"), [this] { profileModeClicked(ProfileMode::Office); }},
        {QStringLiteral("Switch"), [this] { profileModeClicked(ProfileMode::Game); }},
        {QStringLiteral("Fixed"), [this] { profileModeClicked(ProfileMode::Third); }},
        {QStringLiteral("Adv"), [this] { otherPageClicked(4); }},
        {QStringLiteral("Breath"), [this] { otherPageClicked(5); }},
        {QStringLiteral("Macro"), [this] { otherPageClicked(6); }},
        {QStringLiteral("Update"), [this] { otherPageClicked(7); }},
        {QStringLiteral("Lang1"), [this] { chooseLanguage(1); }},
        {QStringLiteral("Lang2"), [this] { chooseLanguage(2); }},
        {QStringLiteral("Lang3"), [this] { chooseLanguage(3); }},
        {QStringLiteral("Confirm1"), [this] { restoreDefaultImageClicked(1); }},
        {QStringLiteral("Confirm2"), [this] { restoreDefaultImageClicked(2); }},
        {QStringLiteral("Confirm3"), [this] { restoreDefaultImageClicked(3); }},
        {QStringLiteral("Save"), [this] { saveProfileClicked(); }},
        {QStringLiteral("Load"), [this] { loadProfileClicked(); }},
        {QStringLiteral("Web"), [this] { openWebPage(); }},
        {QStringLiteral("Exit1"), [this] { close(); }},
        {QStringLiteral("Exit2"), [this] { close(); }},
        {QStringLiteral("Mini"), [this] { showMinimized(); }},
    };
    hintLabel_ = new QLabel(this);
    hintLabel_->setObjectName(QStringLiteral("lbl_Content"));
    // Above every page, but clicks go through to what lies beneath.
    hintLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hintLabel_->setStyleSheet(QStringLiteral("color: rgb(200,200,200);"));
    statusLine_ = new StatusLine(hintLabel_, OutcomeHoldTime, this);
}

Page* MainWindow::page(int group)
{
    Page*& page = pages_[static_cast<std::size_t>(group - 1)];
    if (!page)
        page = buildPage(group);
    return page;
}

Page* MainWindow::buildPage(int group)
{
    Page* page = pageFactories_[static_cast<std::size_t>(group - 1)]();
    page->resize(group == EngineeringPage ? EngineeringFieldsPage::PageSize : size());
    page->hide(); // until it is chosen
    connect(page, &Page::resultReady, this, [this](const WriteResult& result) { showResult(result); });
    connect(page, &Page::resultToTell, this, &MainWindow::showResult);
    connect(page, &Page::wholeImageOperationRequested, this, &MainWindow::runWholeImageOperation);
    connect(page, &Page::menusHideRequested, this, &MainWindow::hideMenus);
    connect(page, &Page::statusTold, statusLine_, &StatusLine::showOutcome);
    if (auto* keys = qobject_cast<ButtonPage*>(page)) {
        connect(keys, &ButtonPage::keyMenuAboutToOpen, this, [this] {
            applyRoll(roller_.stopTimer());
            applyRoll(roller_.restoreSavedCaption());
        });
    }
    if (auto* advanced = qobject_cast<AdvancedPage*>(page))
        connect(this, &MainWindow::dpiLevelReported, advanced, &AdvancedPage::showReportedDpiLevel);
    connectFirePageWays(page);
    if (group <= PageCopies || group == FirePage) {
        auto* bar =
            new ButtonBar(page, group, group == FirePage ? ButtonBar::Buttons::WindowOnly : ButtonBar::Buttons::All);
        bars_[static_cast<std::size_t>(group - 1)] = bar;
        connect(bar, &ButtonBar::clicked, this, &MainWindow::barButtonClicked);
        for (auto it = barPictures_.cbegin(); it != barPictures_.cend(); ++it)
            bar->setPicture(it.key(), it.value());
        bar->applyLayoutAndLanguage(*layout_, languageTable(state_.setNumber));
    }
    page->applyLayoutAndLanguage();
    page->refreshFromImage();
    page->setBlocked(pagesBlocked_);
    // Backgrounds move the window, pictures close the menus, captions react to the pointer, and every
    // control's hint reaches the hint line: all through this window's event filter.
    for (QWidget* control : page->findChildren<QWidget*>())
        control->installEventFilter(this);
    layout_->flushWarnings();
    return page;
}

void MainWindow::buildAllPages()
{
    for (int group = 1; group <= int(pages_.size()); ++group)
        page(group);
}

ButtonPage* MainWindow::buttonPage()
{
    return static_cast<ButtonPage*>(page(KeyPage));
}

std::vector<Page*> MainWindow::builtPages() const
{
    std::vector<Page*> built;
    for (Page* page : pages_)
        if (page)
            built.push_back(page);
    return built;
}

void MainWindow::createSelections()
{
    auto* pageControl = new QWidget(this);
    pageControl->setObjectName(QStringLiteral("gbPageCtl"));
    pageControl->hide();
    for (int i = 0; i < 8; ++i) {
        pageSelection_[i] = new QRadioButton(pageControl);
        pageSelection_[i]->setObjectName(radioButtonName(i + 1));
    }
    pageSelection_[0]->setChecked(true);
}

void MainWindow::shapeWindow()
{
    const QString name = QStringLiteral("L1_BackGround");
    const QImage background = compactSkinPicture(name);
    ordinarySize_ = background.isNull() ? FallbackSize : background.size();
    setFixedSize(ordinarySize_);
    maskMaroonPixels(this, name, background);
    // Wayland shapes a window by its transparent pixels only: the window is see-through wherever its
    // pictures leave it unpainted.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        setAttribute(Qt::WA_TranslucentBackground);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
}

// The macro library, the fire macro scripts and what the default image tells of the mouse to look for.
QStringList MainWindow::loadConfiguration()
{
    QString error;
    QStringList problems;
    if (!openMacroLibrary(state_.macroLibrary, layout_->org().path, languageTable(state_.setNumber), &error))
        problems << text(QStringLiteral("Str801")) + QLatin1Char(' ') + error;
    if (!loadFireScriptFile(state_.fireScripts, fireScriptFilePath(), &error))
        problems << text(QStringLiteral("Str802")) + QLatin1Char(' ') + error;
    const std::optional<DefaultHeader> header = loadDefaultHeader(&error);
    if (!header) {
        qWarning("%s", qPrintable(error));
        return problems;
    }
    state_.configuredMemoryType = header->configuredMemoryType;
    monitor_.setDeviceTable({DeviceId{header->vendorId, header->productId}, DeviceId{}});
    monitor_.setCheckParameters(header->configuredMemoryType,
                                {header->pairA, CodePair{static_cast<std::uint8_t>(layout_->org().revManuId),
                                                         static_cast<std::uint8_t>(layout_->org().revProId)}});
    return problems;
}

void MainWindow::showStartProblems(const QStringList& problems)
{
    if (problems.isEmpty())
        return;
    const QString message = problems.join(QLatin1Char('\n'));
    hintLabel_->setText(message);
    QTimer::singleShot(0, this, [this, message] { messages::show(this, message, context_->tableFont()); });
}

void MainWindow::applyLayoutAndLanguage()
{
    layout_->loadSet(state_.setNumber);
    for (Page* page : builtPages())
        page->applyLayoutAndLanguage();
    for (ButtonBar* bar : bars_)
        if (bar)
            bar->applyLayoutAndLanguage(*layout_, languageTable(state_.setNumber));
    keyMenu_->applyLook(languageTable(state_.setNumber), readKeyMenuLook(layout_->section()));
    for (AppMenu* menu : {trayMenu_, windowMenu_})
        menu->applyLanguage(languageTable(state_.setNumber), state_.setNumber);
    placeHintLine(currentPage());
    hintLabel_->setFont(layout_->fontFor(text(QStringLiteral("FontName")), 9));
    layout_->flushWarnings();
}

void MainWindow::switchLanguage(int setNumber)
{
    // The pages stay blocked after the switch when they were blocked before it (no mouse read yet).
    const bool wasBlocked = pagesBlocked();
    setPagesBlocked(true);
    useLanguageSet(setNumber);
    showSelectedPage();
    setPagesBlocked(wasBlocked);
}

void MainWindow::useLanguageSet(int setNumber)
{
    useSkinSet(setNumber);
    showSkinPicturesOfSet(this);
    for (int set = 1; set <= 3; ++set)
        setBarPicture(QStringLiteral("Lang%1").arg(set), QLatin1String(set == setNumber ? "SetS_03" : "SetS_01"));
    state_.setNumber = setNumber;
    qtTranslations_.useForSet(setNumber);
    applyLayoutAndLanguage();
    const QString chosen = text(barCaptionKey(QStringLiteral("Lang%1").arg(setNumber)));
    languageCaptionMemory_[setNumber - 1] = chosen;
    roller_.resetCaptions(chosen);
    messages::setOkText(text(QStringLiteral("Str511")));
    // The title the task bar and the window manager show is the table's; the design caption only names
    // the running instance.
    QApplication::setApplicationDisplayName(text(QStringLiteral("Title")));
    setWindowTitle(text(QStringLiteral("Title")));
    tray_.setToolTip(text(QStringLiteral("Title")));
}

void MainWindow::chooseLanguage(int setNumber)
{
    if (exchange_.busy())
        return;
    switchLanguage(setNumber);
    QString error;
    if (!rememberSetNumber(setNumber, &error))
        qWarning("%s", qPrintable(error));
}

void MainWindow::showAbout()
{
    messages::show(
        this, text(QStringLiteral("Str961")).arg(text(QStringLiteral("Title")), QApplication::applicationVersion()),
        context_->tableFont());
}

QString MainWindow::text(const QString& key) const
{
    return context_->text(key);
}

void MainWindow::activateFromAnotherStart()
{
    showNormal();
    raise();
    activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Any press is the user's next action: an outcome on the status line no longer holds it.
    if (event->type() == QEvent::MouseButtonPress)
        statusLine_->actionStarted();
    // A window that follows the pointer does so until the release, wherever it lands (the overlay too).
    if (dragOffset_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)) {
        move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - *dragOffset_);
        if (event->type() == QEvent::MouseButtonRelease)
            dragOffset_.reset();
        return true;
    }
    // A right press on a page background, or on the overlay of a page that waits for its mouse, opens the
    // window's own menu.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
        (watched->objectName().startsWith(QLatin1String("Img_Base_")) ||
         watched->objectName().startsWith(QLatin1String("Disable_All_")))) {
        hideMenus();
        windowMenu_->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
        watched->objectName().startsWith(QLatin1String("Disable_All_")))
        return overlayMouseEvent(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    // A press on any page background closes the menus and moves the window.
    if (event->type() == QEvent::MouseButtonPress && watched->objectName().startsWith(QLatin1String("Img_Base_"))) {
        hideMenus();
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            startWindowMove(static_cast<QMouseEvent*>(event));
        return true;
    }
    // A click on a page picture closes the menus.
    if (event->type() == QEvent::MouseButtonPress && watched->objectName().startsWith(QLatin1String("Img_P")))
        hideMenus();
    if (auto* label = qobject_cast<CaptionLabel*>(watched)) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            handleHover(label, event->type() == QEvent::Enter);
    }
    // The hint of the control under the pointer goes to lbl_Content.
    if (event->type() == QEvent::ToolTip) {
        if (auto* widget = qobject_cast<QWidget*>(watched))
            statusLine_->showHint(widget->toolTip());
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::startWindowMove(QMouseEvent* press)
{
    // The window manager moves the window where it can; where it cannot (no support for being asked), the
    // window follows the pointer itself until the button is released.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    dragOffset_ = press->globalPosition().toPoint() - pos();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Forget the mouse and the tray icon; nothing is written anywhere.
    monitor_.stop();
    reader_.stop();
    link_.disconnect();
    tray_.hide();
    event->accept();
}

} // namespace vkm

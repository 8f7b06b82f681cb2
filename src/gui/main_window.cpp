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
#include "gui/pages/button_page.h"
#include "gui/pages/engineering_page.h"
#include "gui/pages/page_table.h"
#include "gui/skin.h"
#include "gui/status_line.h"
#include "gui/window_layout.h"
#include "gui/window_operations.h"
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
} // namespace

MainWindow::MainWindow(HidBackend& backend, const Timing& timing, int setNumber, bool hotplug)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), timing_(timing), loading_(this),
      session_(backend, timing, hotplug, &loading_, this), state_(session_.state()),
      layout_(std::make_unique<WindowLayout>()),
      context_(std::make_unique<PageContext>(PageContext{session_, *layout_}))
{
    setObjectName(QStringLiteral("Form1"));
    installFocusFrame(this);
    labelRun_.setParent(this); // found with the window's other timers
    labelRun_.setObjectName(QStringLiteral("LabelRun"));
    connect(&labelRun_, &QTimer::timeout, this, [this] { applyRoll(roller_.tick(layout_->org().rollCaptions)); });
    state_.setNumber = setNumber;
    createWindow();
}

MainWindow::~MainWindow() = default;

void MainWindow::createWindow()
{
    useSkinSet(state_.setNumber);
    // The pictures behind the first page are decoded on other threads while the window is put together.
    const QString background = QStringLiteral("L%1_BackGround");
    decodeSkinPicturesAhead(
        {background.arg(1), background.arg(state_.setNumber), pagePicture(PageGroup::Keys, state_.setNumber)});
    setWindowTitle(DesignCaption);
    createKeyMenu();
    createPages();
    createEngineeringShortcut();
    setPagesBlocked(true);
    createMenus();
    layout_->loadOrg();
    const QStringList startProblems = loadConfiguration();
    shapeWindow();
    engineeringCaptionLanguage_ = engineeringCaptionLanguage(QLocale::system());
    useLanguageSet(state_.setNumber);
    followSession();
    session_.start();
    // A mouse already plugged in is read as soon as the window has shown itself: the read-back's loading window
    // and its exchanges would otherwise come before the first frame.
    runAfterFirstFrame(*this, [this] { session_.readMouseThereAtStart(); });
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
    // The page buttons select their pages; the engineering page is reached from the keyboard.
    for (const PageSelection& selection : pageSelections()) {
        if (selection.mode)
            barActions_.insert(QLatin1String(selection.stem),
                               [this, &selection] { profileModeClicked(*selection.mode); });
        else if (selection.group != PageGroup::Engineering)
            barActions_.insert(QLatin1String(selection.stem), [this, &selection] { otherPageClicked(selection); });
    }
    barActions_.insert({
        {QStringLiteral("Lang1"), [this] { chooseLanguage(1); }},
        {QStringLiteral("Lang2"), [this] { chooseLanguage(2); }},
        {QStringLiteral("Lang3"), [this] { chooseLanguage(3); }},
        {QStringLiteral("Confirm1"), [this] { operations_->restoreDefaultImage(1); }},
        {QStringLiteral("Confirm2"), [this] { operations_->restoreDefaultImage(2); }},
        {QStringLiteral("Confirm3"), [this] { operations_->restoreDefaultImage(3); }},
        {QStringLiteral("Save"), [this] { operations_->saveToFile(); }},
        {QStringLiteral("Load"), [this] { operations_->loadFromFile(); }},
        {QStringLiteral("Web"), [this] { openWebPage(); }},
        {QStringLiteral("Exit1"), [this] { close(); }},
        {QStringLiteral("Exit2"), [this] { close(); }},
        {QStringLiteral("Mini"), [this] { showMinimized(); }},
    });
    hintLabel_ = new QLabel(this);
    hintLabel_->setObjectName(QStringLiteral("lbl_Content"));
    // Above every page, but clicks go through to what lies beneath.
    hintLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hintLabel_->setStyleSheet(QStringLiteral("color: rgb(200,200,200);"));
    statusLine_ = new StatusLine(hintLabel_, OutcomeHoldTime, this);
    operations_ = new WindowOperations(*this, session_, *context_, *statusLine_);
    connect(operations_, &WindowOperations::menusHideRequested, this, &MainWindow::hideMenus);
    connect(operations_, &WindowOperations::keyPageWanted, this, [this] { showPage(PageGroup::Keys); });
}

Page* MainWindow::page(PageGroup group)
{
    Page*& page = pages_[groupIndex(group)];
    if (!page)
        page = buildPage(group);
    return page;
}

Page* MainWindow::buildPage(PageGroup group)
{
    Page* page = vkm::buildPage(group, {*context_, *keyMenu_, this});
    page->resize(group == PageGroup::Engineering ? EngineeringFieldsPage::PageSize : size());
    page->hide(); // until it is chosen
    connect(page, &Page::resultReady, operations_,
            [this](const WriteResult& result) { operations_->showResult(result); });
    connect(page, &Page::resultToTell, operations_, &WindowOperations::showResult);
    connect(page, &Page::wholeImageOperationRequested, operations_, &WindowOperations::runWholeImage);
    connect(page, &Page::menusHideRequested, this, &MainWindow::hideMenus);
    connect(page, &Page::statusTold, statusLine_, &StatusLine::showOutcome);
    connect(page, &Page::keyMenuOpening, this, [this] {
        applyRoll(roller_.stopTimer());
        applyRoll(roller_.restoreSavedCaption());
    });
    connect(page, &Page::fireMacrosRequested, this, &MainWindow::openFirePage);
    connect(page, &Page::fireMacrosLeft, this, &MainWindow::closeFirePage);
    connect(page, &Page::pageButtonClicked, this, &MainWindow::barButtonClicked);
    if (const PageBar kind = pageBar(group); kind != PageBar::None) {
        auto* bar =
            new ButtonBar(page, groupNumber(group),
                          kind == PageBar::WindowOnly ? ButtonBar::Buttons::WindowOnly : ButtonBar::Buttons::All);
        bars_[groupIndex(group)] = bar;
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
    for (const PageRegistration& registration : pageRegistrations())
        page(registration.group);
}

ButtonPage* MainWindow::buttonPage()
{
    return static_cast<ButtonPage*>(page(PageGroup::Keys));
}

std::vector<Page*> MainWindow::builtPages() const
{
    std::vector<Page*> built;
    for (Page* page : pages_)
        if (page)
            built.push_back(page);
    return built;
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
    QStringList problems;
    const LanguageTable& table = languageTable(state_.setNumber);
    if (const Result<> opened = openMacroLibrary(state_.macroLibrary, layout_->org().path, table); !opened)
        problems << text(QStringLiteral("Str801")) + QLatin1Char(' ') + opened.message().in(table);
    if (const Result<> loaded = loadFireScriptFile(state_.fireScripts, fireScriptFilePath()); !loaded)
        problems << text(QStringLiteral("Str802")) + QLatin1Char(' ') + loaded.message().in(table);
    if (const Result<> configured = session_.configureDevice(CodePair{
            static_cast<std::uint8_t>(layout_->org().revManuId), static_cast<std::uint8_t>(layout_->org().revProId)});
        !configured)
        qWarning("%s", qPrintable(logText(configured.message())));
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
    const bool engineeringShown = currentPage() == groupNumber(PageGroup::Engineering);
    placeHintLine(engineeringShown ? PageGroup::Engineering : PageGroup::Keys);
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
    if (session_.exchange().busy())
        return;
    switchLanguage(setNumber);
    if (const Result<> remembered = rememberSetNumber(setNumber); !remembered)
        qWarning("%s", qPrintable(logText(remembered.message())));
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
    session_.close();
    tray_.hide();
    event->accept();
}

} // namespace vkm

/*
 * Builds the main window. It owns the loading window, the mouse session and the layout, creates
 * the parts that run the pages, frame, menus, captions and operations, and wires them together and
 * to the bar buttons. createWindow sets the order of the start: skin, parts, a keyboard shortcut,
 * blocked pages, the organisation layout, the files read for the start, the frame shape, the
 * language set, the session's announcements and then the session itself. Problems met while
 * reading the start files are shown on the hint line and in a message dialog.
 */
#include "gui/main_window.h"

#include "base/language_table.h"
#include "fire/fire_script_file.h"
#include "gui/first_frame.h"
#include "gui/focus_frame.h"
#include "gui/key_menu_widget.h"
#include "gui/language_menus.h"
#include "gui/message_dialog.h"
#include "gui/page_events.h"
#include "gui/page_host.h"
#include "gui/rolling_captions.h"
#include "gui/skin.h"
#include "gui/status_line.h"
#include "gui/window_frame.h"
#include "gui/window_layout.h"
#include "gui/window_operations.h"
#include "macros/macro_library.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QShortcut>
#include <QUrl>

namespace vkm {

namespace {
constexpr std::chrono::seconds OutcomeHoldTime{15}; // long enough to read an outcome the hints leave alone
} // namespace

// Members are built in declaration order: loading_ exists before session_ takes its address, and
// layout_ exists before context_ is made from it; state_ refers into the session.
MainWindow::MainWindow(HidBackend& backend, const Timing& timing, int setNumber, bool hotplug)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), timing_(timing), loading_(this),
      session_(backend, timing, hotplug, &loading_, this), state_(session_.state()),
      layout_(std::make_unique<WindowLayout>()),
      context_(std::make_unique<PageContext>(PageContext{session_, *layout_}))
{
    setObjectName(QStringLiteral("Form1"));
    installFocusFrame(this);
    // Set before createWindow, which picks the skin, the language table and the language set by
    // it.
    state_.setNumber = setNumber;
    createWindow();
}

MainWindow::~MainWindow()
{
    // The pages' events reach the frame and the page context, which go before QWidget's destructor hides and
    // deletes the pages: off the screen first, and their events no longer watched.
    hide();
    // pageEvents_ is a child of this window; deleting it here removes it from the children, so
    // QWidget's destructor does not delete it a second time.
    delete pageEvents_;
}

void MainWindow::createWindow()
{
    useSkinSet(state_.setNumber);
    setWindowTitle(DesignCaption);
    createParts();
    // The shipped layouts hide the Engineer buttons; the page is reached from the keyboard instead.
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E")), this);
    shortcut->setObjectName(QStringLiteral("EngineeringShortcut"));
    connect(shortcut, &QShortcut::activated, this, &MainWindow::openEngineeringPage);
    pages_->setBlocked(true);
    // The organisation layout is loaded before loadConfiguration, which reads its path and
    // identity codes.
    layout_->loadOrg();
    const QStringList startProblems = loadConfiguration();
    frame_->shape();
    language_->useSet(state_.setNumber);
    // followSession comes before session_.start, so the window shows what the session announces
    // from its start.
    followSession();
    session_.start();
    // A mouse already plugged in is read as soon as the window has shown itself: the read-back's loading window
    // and its exchanges would otherwise come before the first frame.
    runAfterFirstFrame(*this, [this] { session_.readMouseThereAtStart(); });
    showStartProblems(startProblems);
}

void MainWindow::createParts()
{
    keyMenu_ = new KeyMenuWidget(this);
    hintLabel_ = new QLabel(this);
    hintLabel_->setObjectName(QStringLiteral("lbl_Content"));
    // Above every page, but clicks go through to what lies beneath.
    hintLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextColour(hintLabel_, {200, 200, 200});
    // hintLabel_ is created before the frame and the status line, both of which take it, and
    // pages_ exists before the captions, menus and page events that take it.
    frame_ = std::make_unique<WindowFrame>(*this, *hintLabel_);
    statusLine_ = new StatusLine(hintLabel_, OutcomeHoldTime, this);
    operations_ = new WindowOperations(*this, session_, *context_, *statusLine_);
    connect(operations_, &WindowOperations::menusHideRequested, this, &MainWindow::hideMenus);
    connect(operations_, &WindowOperations::keyPageWanted, this, [this] { showPage(PageGroup::Keys); });
    pages_ = new PageHost(*this, {*context_, *keyMenu_, this});
    connect(pages_, &PageHost::pageBuilt, this, &MainWindow::connectPage);
    captions_ = new RollingCaptions(*this, timing_, *context_, *pages_, navigation_, *keyMenu_);
    language_ = new LanguageMenus(*this, *context_, *pages_, *keyMenu_, *captions_);
    connect(language_, &LanguageMenus::setApplied, this, [this] {
        const int shown = currentPage();
        // currentPage gives 1..7, and a 0 places the line as for the key page; for example, page 3
        // gives groupOfIndex(2).
        frame_->placeHintLine(shown ? groupOfIndex(shown - 1) : PageGroup::Keys);
        // The hint font follows the language table's FontName at size 9, so a change of language
        // also changes the font.
        hintLabel_->setFont(layout_->fontFor(context_->text(QStringLiteral("FontName")), 9));
    });
    connect(language_, &LanguageMenus::selectedPageWanted, this, &MainWindow::showSelectedPage);
    connect(language_, &LanguageMenus::showRequested, this, &MainWindow::activateFromAnotherStart);
    connect(language_, &LanguageMenus::quitRequested, this, &MainWindow::close);
    pageEvents_ =
        new PageEvents({*frame_, *statusLine_, *language_, *captions_, *pages_, session_, *operations_}, this);
    connect(pageEvents_, &PageEvents::menusHideRequested, this, &MainWindow::hideMenus);
    pages_->watchPagesWith(*pageEvents_);

    // The page buttons on the bar select their pages; a page whose button is not there is reached from the
    // keyboard.
    for (const PageSelection& selection : pageSelections()) {
        // A selection with a mode calls profileModeClicked, and one with a button on the bar calls
        // otherPageClicked; the rest get no bar action.
        if (selection.mode)
            pages_->setBarAction(QLatin1String(selection.stem),
                                 [this, &selection] { profileModeClicked(*selection.mode); });
        else if (selection.onBar())
            pages_->setBarAction(QLatin1String(selection.stem), [this, &selection] { otherPageClicked(selection); });
    }
    // Confirm1..Confirm3 restore default images 1 to 3.
    for (int number = 1; number <= 3; ++number)
        pages_->setBarAction(QStringLiteral("Confirm%1").arg(number),
                             [this, number] { operations_->restoreDefaultImage(number); });
    pages_->setBarAction(QStringLiteral("Save"), [this] { operations_->saveToFile(); });
    pages_->setBarAction(QStringLiteral("Load"), [this] { operations_->loadFromFile(); });
    pages_->setBarAction(QStringLiteral("Web"), [this] {
        // The Web button's picture changes whether or not webEnabled lets the address open.
        pages_->setBarPicture(QStringLiteral("Web"), QStringLiteral("WebS_02"));
        if (layout_->org().webEnabled)
            QDesktopServices::openUrl(QUrl(layout_->org().web));
    });
    // Both exit buttons close the window, which runs closeEvent.
    pages_->setBarAction(QStringLiteral("Exit1"), [this] { close(); });
    pages_->setBarAction(QStringLiteral("Exit2"), [this] { close(); });
    pages_->setBarAction(QStringLiteral("Mini"), [this] { showMinimized(); });
}

void MainWindow::connectPage(Page* page)
{
    connect(page, &Page::resultReady, operations_,
            [this](const WriteResult& result) { operations_->showResult(result); });
    // Both result signals end in WindowOperations::showResult.
    connect(page, &Page::resultToTell, operations_, &WindowOperations::showResult);
    connect(page, &Page::wholeImageOperationRequested, operations_, &WindowOperations::runWholeImage);
    connect(page, &Page::menusHideRequested, this, &MainWindow::hideMenus);
    connect(page, &Page::statusTold, statusLine_, &StatusLine::showOutcome);
    connect(page, &Page::keyMenuOpening, captions_, &RollingCaptions::keyMenuOpening);
    connect(page, &Page::fireMacrosRequested, this, &MainWindow::openFirePage);
    connect(page, &Page::fireMacrosLeft, this, &MainWindow::closeFirePage);
    // A page button inside a page runs the bar action set in createParts under the same name.
    connect(page, &Page::pageButtonClicked, pages_, &PageHost::runBarAction);
}

void MainWindow::buildAllPages()
{
    pages_->buildAll();
}

int MainWindow::currentPage() const
{
    return pages_->shownGroupNumber();
}

void MainWindow::hideMenus()
{
    captions_->menusHidden();
    keyMenu_->hideAll();
}

// The macro library, the fire macro scripts and what the default image tells of the mouse to look for.
QStringList MainWindow::loadConfiguration()
{
    QStringList problems;
    const LanguageTable& table = languageTable(state_.setNumber);
    // A library or script file that fails adds Str801 or Str802, followed by the failure in the
    // set's language, to the problems; a failed device configuration is only logged.
    if (const Result<> opened = openMacroLibrary(state_.macroLibrary, layout_->org().path, table); !opened)
        problems << context_->text(QStringLiteral("Str801")) + QLatin1Char(' ') + opened.message().in(table);
    if (const Result<> loaded = loadFireScriptFile(state_.fireScripts, fireScriptFilePath()); !loaded)
        problems << context_->text(QStringLiteral("Str802")) + QLatin1Char(' ') + loaded.message().in(table);
    // The org codes are narrowed to one byte each, so a revManuId of 0x1234 would be sent as 0x34.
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
    // With a zero-delay single shot, the dialog opens once the event loop runs, after construction
    // has finished, while the hint line shows the same lines at once.
    QTimer::singleShot(0, this, [this, message] { messages::show(this, message, context_->tableFont()); });
}

void MainWindow::activateFromAnotherStart()
{
    // showNormal restores a minimised window before it is raised and given focus.
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Forget the mouse and the tray icon; nothing is written anywhere.
    session_.close();
    language_->hideTray();
    event->accept();
}

} // namespace vkm

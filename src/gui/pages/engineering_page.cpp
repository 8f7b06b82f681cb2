/*
 * Builds the engineering page: a logo, a row of page buttons, four buttons shown only once
 * unlocked, and a tab widget whose Operator, Advanced and Gun Confirm tabs are separate panels.
 * The constructor wires the panels together. Their results go out through the page's resultReady,
 * changed button codes make every tab read the image again, and a new report rate restarts the
 * mouse. Whole-image actions (LED type, defaults, patch code, restart) are not run here. They are
 * handed out through wholeImageOperationRequested as lambdas over the shared state and memory.
 * Double-clicks on the logo step the shared access lock, which decides whether the hidden tabs and
 * buttons are shown.
 */
#include "gui/pages/engineering_page.h"

#include "editor/led_type_change.h"
#include "editor/patch_code.h"
#include "editor/whole_image_writes.h"
#include "fire/fire_area.h"
#include "gui/access_code_dialog.h"
#include "gui/app_icon.h"
#include "gui/file_dialogs.h"
#include "gui/pages/engineering_advanced_tab.h"
#include "gui/pages/engineering_gun_tab.h"
#include "gui/pages/engineering_key_menu.h"
#include "gui/pages/engineering_lighting_group.h"
#include "gui/pages/engineering_look.h"
#include "gui/pages/engineering_operator_tab.h"
#include "gui/skin.h"
#include "macros/onboard_macro_save.h"
#include "shell/engineering_captions.h"
#include "shell/page_navigation.h"

#include <QDir>
#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace vkm {

namespace {
// Open dialogs for macro imports and patch code list only .bin files.
const QString BinaryFilter = QStringLiteral("LoadFile (*.bin)");
// Layout in page pixels. The logo is 56 square at (10,10). The page row starts at x = 56 + 2*10 =
// 76 and y 14, and the unlocked row sits below it at y 50. The tabs start at y 84, under both
// rows.
constexpr int LogoSize = 56;
constexpr int Margin = 10;
constexpr int ButtonRowY = 14;
constexpr int TabsY = 84;
constexpr int UnlockedRowY = 50;
constexpr RgbColor White{255, 255, 255};

// The page's own row, in caption order 0..9: the stems of the bar buttons they copy.
constexpr std::array<const char*, 10> RowStems{"Main",  "Switch", "Fixed",    "Adv",  "Breath",
                                               "Macro", "Update", "Engineer", "Load", "Save"};
// The stems of the unlocked buttons, in the same order as the actions array in
// createUnlockedButtons.
constexpr std::array<const char*, 4> UnlockedButtons{"Default", "ImportBaseMacro", "ImportGunMacro", "PatchCode"};
// The unlocked captions follow the row's ten captions (ids 0..9), so they take ids 10..13.
constexpr int FirstUnlockedCaption = 10;
// Indices into tabs_, matching the order in which the constructor adds the tabs.
enum Tab { OperatorTab, AdvancedTab, GunConfirmTab };

} // namespace

EngineeringFieldsPage::EngineeringFieldsPage(PageFrame& frame, AppState& state, MemoryCommands& memory,
                                             KeyMenuWidget& keyMenu, QWidget* parent)
    : Page(PageGroup::Engineering, frame, parent), state_(state), memory_(memory),
      captionLanguage_(engineeringCaptionLanguage(QLocale::system()))
{
    // The page shows every section of the image: any change elsewhere shows here.
    refreshOn(wholeImageChange());
    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Img_Logo4"));
    logo_->setPixmap(applicationIcon().pixmap(LogoSize, LogoSize));
    logo_->setGeometry(Margin, Margin, LogoSize, LogoSize);
    // The logo's double-clicks reach logoDoubleClicked through this page's eventFilter.
    logo_->installEventFilter(this);
    createButtonRow();
    createUnlockedButtons();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("pcEngineering"));
    // The tabs fill the page below both rows, less a 10 pixel margin: 1256 - 20 = 1236 wide and
    // 680 - 84 - 10 = 586 high.
    tabs_->setGeometry(Margin, TabsY, PageSize.width() - 2 * Margin, PageSize.height() - TabsY - Margin);
    const std::array<std::pair<const char*, const char*>, 3> tabs{
        {{"ts_Operator", "  Operator  "}, {"ts_Advanced", "  Advanced    "}, {"ts_GunConfirm", "  Gun Confirm  "}}};
    std::array<QWidget*, 3> pages{};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        pages[i] = new QWidget(tabs_);
        pages[i]->setObjectName(QLatin1String(tabs[i].first));
        tabs_->addTab(pages[i], QLatin1String(tabs[i].second));
    }
    // The operator tab must be made first, because the Gun Confirm tab reuses its combo and
    // profile groups rather than making its own.
    operator_ = new EngineeringOperatorTab(this, pages[OperatorTab], frame, state, memory, captionLanguage_);
    advanced_ = new EngineeringAdvancedTab(this, pages[AdvancedTab], frame, state, memory, captionLanguage_);
    gun_ = new EngineeringGunTab(this, pages[GunConfirmTab], frame, state, memory, captionLanguage_, operator_->combo(),
                                 operator_->profiles());
    // Each panel's results reach the frame through the page's own resultReady.
    for (SettingsPanel* panel : std::initializer_list<SettingsPanel*>{operator_, advanced_, gun_})
        connect(panel, &SettingsPanel::resultReady, this, &Page::resultReady);
    connect(operator_, &EngineeringOperatorTab::restartNeeded, this, &EngineeringFieldsPage::restartMouse);
    connect(operator_, &EngineeringOperatorTab::codesChanged, this, &EngineeringFieldsPage::refreshFromImage);
    // One key menu serves the operator tab's key grids and the Gun Confirm tab's combo keys, so it
    // can only be made after both tabs exist.
    auto* keys = new EngineeringKeyMenu(this, frame, state, memory, keyMenu, tabs_);
    for (QPushButton* button : operator_->keyButtons())
        keys->addButton(button);
    for (QPushButton* button : gun_->comboKeyButtons())
        keys->addButton(button);
    connect(keys, &SettingsPanel::resultReady, this, &Page::resultReady);
    connect(keys, &EngineeringKeyMenu::menusHideRequested, this, &Page::menusHideRequested);
    connect(keys, &EngineeringKeyMenu::codesChanged, this, &EngineeringFieldsPage::refreshFromImage);
    // A choice on the Advanced tab can change what the operator tab shows, so the operator tab
    // reads the image again.
    connect(advanced_, &EngineeringAdvancedTab::optionChosen, operator_, &EngineeringOperatorTab::refresh);
    connect(&advanced_->lighting(), &EngineeringLightingGroup::ledTypeChosen, this,
            &EngineeringFieldsPage::changeLedTypeClicked);
    applyEngineeringLook(*this);
    // The hidden tabs and buttons start shown or hidden to match the shared lock state.
    showUnlocked(state.accessUnlock.engineeringToolsShown());
    // The tabs are laid out last, after the look and the tab visibility are set, so the sizes fit
    // the final captions.
    layOutTabs();
}

EngineeringFieldsPage::~EngineeringFieldsPage() = default;

void EngineeringFieldsPage::createButtonRow()
{
    // Buttons run left to right from x = 76, each placed 4 pixels past the previous picture, so
    // their places depend on the picture widths.
    int x = LogoSize + 2 * Margin;
    for (std::size_t i = 0; i < RowStems.size(); ++i) {
        const QString stem = QLatin1String(RowStems[i]);
        // The row marks this page as the current one.
        const ImagePair pair =
            ImagePair::create(this, QStringLiteral("Img_%1_6").arg(stem), QStringLiteral("Btn_%1_6").arg(stem),
                              QLatin1String(stem == QLatin1String("Engineer") ? "SetS_03" : "SetS_01"));
        // Caption ids 0..9 follow the order of RowStems.
        pair.caption->setText(engineeringCaption(int(i), captionLanguage_));
        pair.caption->setAlignment(Qt::AlignCenter);
        setTextColour(pair.caption, White);
        pair.place(x, ButtonRowY);
        pair.clearSelectionBar();
        pair.fitCaption();
        x += pair.image->width() + 4;
        // The stem is captured by value, so each button names its own page when clicked; for
        // example, Load emits "Load".
        connect(pair.caption, &CaptionLabel::clicked, this, [this, stem] { emit pageButtonClicked(stem); });
    }
}

void EngineeringFieldsPage::createUnlockedButtons()
{
    int x = LogoSize + 2 * Margin;
    // actions[i] belongs to UnlockedButtons[i], so the two arrays must stay in the same order.
    const std::array<void (EngineeringFieldsPage::*)(), 4> actions{
        &EngineeringFieldsPage::restoreDefaultsClicked, &EngineeringFieldsPage::importBaseMacroClicked,
        &EngineeringFieldsPage::importGunMacroClicked, &EngineeringFieldsPage::programPatchCodeClicked};
    for (std::size_t i = 0; i < UnlockedButtons.size(); ++i) {
        const QString name = QLatin1String(UnlockedButtons[i]);
        const ImagePair pair = ImagePair::create(this, QStringLiteral("Img_%1").arg(name),
                                                 QStringLiteral("Btn_%1").arg(name), QStringLiteral("BtnS_01"));
        pair.caption->setText(engineeringCaption(FirstUnlockedCaption + int(i), captionLanguage_));
        QFont font = pair.caption->font();
        font.setPointSizeF(font.pointSizeF() - 1); // "Import Base Macro" fits the button picture
        pair.caption->setFont(font);
        pair.caption->setAlignment(Qt::AlignCenter);
        setTextColour(pair.caption, White);
        pair.place(x, UnlockedRowY);
        x += pair.image->width() + 4;
        connect(pair.caption, &CaptionLabel::clicked, this, actions[i]);
        // The pairs are kept so that showUnlocked can hide or show them together.
        unlockedButtons_.push_back(pair);
    }
}

void EngineeringFieldsPage::refreshFromImage()
{
    operator_->refresh();
    advanced_->refresh();
    gun_->refresh();
    // A shown page lays itself out. A hidden one would keep its old sizes until it is shown, so it
    // is laid out here.
    if (!isVisible())
        layOutTabs();
}

// Qt lays out a hidden page only when it is shown; until then its controls keep their first sizes, too
// small for their captions. Each tab is laid out at the size it will have.
void EngineeringFieldsPage::layOutTabs()
{
    // Each tab page gets the tab widget's size less the tab bar's height, which is the area a
    // shown tab would cover.
    const QSize tabSize = tabs_->size() - QSize(0, tabs_->tabBar()->sizeHint().height());
    for (int tab = 0; tab < tabs_->count(); ++tab) {
        QWidget* page = tabs_->widget(tab);
        page->resize(tabSize);
        // Outer layouts first: each sizes the groups whose own layouts then place their controls.
        QList<QWidget*> laidOut{page};
        laidOut += page->findChildren<QWidget*>();
        for (QWidget* widget : laidOut)
            if (QLayout* layout = widget->layout()) {
                // invalidate drops the cached size hints, so activate recomputes them from the
                // current captions.
                layout->invalidate();
                layout->activate();
            }
    }
}

bool EngineeringFieldsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == logo_ && event->type() == QEvent::MouseButtonDblClick) {
        logoDoubleClicked();
        // A double-click on the logo is consumed here; every other event goes on to the base
        // class.
        return true;
    }
    return Page::eventFilter(watched, event);
}

void EngineeringFieldsPage::logoDoubleClicked()
{
    AccessUnlock& lock = state_.accessUnlock;
    // The lock counts double-clicks. Locked hides the unlocked parts again, Counted waits for more
    // clicks, and only AskForCode goes on to the code dialog.
    switch (lock.doubleClicked(AccessUnlock::Place::EngineeringLogo)) {
    case AccessUnlock::Step::Locked:
        showUnlocked(false);
        return;
    case AccessUnlock::Step::Counted:
        return;
    case AccessUnlock::Step::AskForCode:
        break;
    }
    const std::optional<QString> code = accessCode::ask(window(), frame().table(), frame().layout.section());
    // A cancelled dialog gives no code. A code that grants anything other than the engineering
    // tabs leaves the page as it is.
    if (code && lock.codeEntered(*code, AccessUnlock::Place::EngineeringLogo) == AccessUnlock::Grant::EngineeringTabs)
        showUnlocked(true);
}

void EngineeringFieldsPage::showUnlocked(bool shown)
{
    // Only the Advanced and Gun Confirm tabs hide; the Operator tab stays visible.
    tabs_->setTabVisible(AdvancedTab, shown);
    tabs_->setTabVisible(GunConfirmTab, shown);
    for (const ImagePair& pair : unlockedButtons_)
        pair.setVisible(shown);
    // The LED type on the Advanced tab can be chosen only while the page is unlocked.
    advanced_->lighting().setTypeSelectable(shown);
}

void EngineeringFieldsPage::changeLedTypeClicked(LedType type)
{
    AppState& state = state_;
    MemoryCommands& memory = memory_;
    // The lambda captures the state and memory rather than the page, and it runs with the
    // callbacks the request's handler passes in.
    emit wholeImageOperationRequested([&state, &memory, type](const WriteCallbacks& callbacks) {
        return changeLedType(state, memory, type, callbacks);
    });
}

void EngineeringFieldsPage::restoreDefaultsClicked()
{
    AppState& state = state_;
    MemoryCommands& memory = memory_;
    // Without device handles, nothing is requested.
    if (!haveDeviceHandles(memory))
        return;
    emit wholeImageOperationRequested([&state, &memory](const WriteCallbacks& callbacks) {
        return restoreBuiltInDefaults(state, memory, callbacks);
    });
}

void EngineeringFieldsPage::importBaseMacroClicked()
{
    importChosenFile([this](const QString& path) {
        AppState& state = state_;
        return importRawMacroAreaFile(state, state.onboardMacros, path, memory_);
    });
}

void EngineeringFieldsPage::importGunMacroClicked()
{
    importChosenFile([this](const QString& path) {
        AppState& state = state_;
        return importGunMacroFile(state, state.fireMacros, path, memory_);
    });
}

void EngineeringFieldsPage::importChosenFile(const std::function<WriteResult(const QString&)>& import)
{
    // Menus are closed before the modal file dialog opens.
    emit menusHideRequested();
    const QString path = fileDialogs::ask(window(), fileDialogs::Purpose::Open, BinaryFilter);
    // A cancelled dialog gives an empty path, which imports nothing; otherwise the import runs
    // through write.
    if (!path.isEmpty())
        write([&] { return import(path); });
}

void EngineeringFieldsPage::programPatchCodeClicked()
{
    emit menusHideRequested();
    const QString path = fileDialogs::ask(window(), fileDialogs::Purpose::Open, BinaryFilter);
    // A cancelled dialog gives an empty path, and no operation is requested.
    if (path.isEmpty())
        return;
    AppState& state = state_;
    MemoryCommands& memory = memory_;
    // "The update file %1 was programmed into the mouse, and it restarted."
    emit wholeImageOperationRequested(
        [&state, &memory, path](const WriteCallbacks& callbacks) {
            // The path is captured by value, so the lambda holds its own copy of the chosen file
            // name.
            return loadAndProgramPatch(state, memory, path, callbacks);
        },
        frame().text(QStringLiteral("Str936")).arg(QDir::toNativeSeparators(path)));
}

void EngineeringFieldsPage::restartMouse()
{
    // The mouse takes up a new report rate only after a restart; the host reads it back afterwards.
    MemoryCommands& memory = memory_;
    emit wholeImageOperationRequested([&memory](const WriteCallbacks& callbacks) {
        // The restart reports no failure of its own, so the operation always returns success.
        vkm::restartMouse(memory, callbacks);
        return WriteResult::ok();
    });
}

} // namespace vkm

// The button bar's actions, page navigation and the image buttons' reactions to the pointer.
#include "gui/button_bar.h"
#include "gui/freed_memory.h"
#include "gui/key_menu_widget.h"
#include "gui/main_window.h"
#include "gui/pages/button_page.h"
#include "gui/skin.h"
#include "gui/window_layout.h"
#include "gui/window_operations.h"
#include "image/key_code_settings.h"
#include "shell/hover_images.h"
#include "shell/page_navigation.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>

#include <optional>

namespace vkm {

namespace {
// The file buttons of the bar, which take the unchosen look with the page buttons before one is chosen.
const char* const FileButtons[] = {"Save", "Load"};
const QString Chosen = QStringLiteral("SetS_03");
const QString Unchosen = QStringLiteral("SetS_01");
} // namespace

void MainWindow::barButtonClicked(const QString& stem)
{
    if (const auto action = barActions_.constFind(stem); action != barActions_.cend())
        (*action)();
}

void MainWindow::setBarPicture(const QString& stem, const QString& picture)
{
    barPictures_.insert(stem, picture);
    for (ButtonBar* bar : bars_)
        if (bar)
            bar->setPicture(stem, picture);
}

void MainWindow::showChosenPageButton(const QString& stem)
{
    for (const PageSelection& selection : pageSelections())
        if (selection.group != PageGroup::Engineering)
            setBarPicture(QLatin1String(selection.stem), Unchosen);
    for (const char* button : FileButtons)
        setBarPicture(QLatin1String(button), Unchosen);
    if (!stem.isEmpty())
        setBarPicture(stem, Chosen);
}

void MainWindow::setPagesBlocked(bool blocked)
{
    pagesBlocked_ = blocked;
    for (Page* page : builtPages())
        page->setBlocked(blocked);
}

bool MainWindow::pagesBlocked() const
{
    return pagesBlocked_;
}

bool MainWindow::pageButtonProceeds(bool profileModeButton)
{
    const PagePress press =
        pageButtonPress({session_.hasDeviceHandles(), state_.noDevice, state_.writeSuppressed}, profileModeButton);
    if (press == PagePress::ShowDeviceMissing)
        operations_->showResult(WriteResult::refusedWithKey(NoDeviceMessageKey));
    return press == PagePress::Proceed && !session_.exchange().busy();
}

void MainWindow::profileModeClicked(ProfileMode mode)
{
    if (!pageButtonProceeds(true))
        return;
    std::optional<SessionExchange::Scope> exchange(std::in_place, session_.exchange()); // ends before the result shows
    const PageSelection& selection = pageSelectionOfMode(mode);
    setPagesBlocked(true);
    showChosenPageButton({});
    state_.noDevice = false;
    navigation_.select(selection);

    ProfileModeInputs inputs;
    inputs.gunDriveEnabled = layout_->org().gunDisplay;
    inputs.comboEightEnabled = layout_->section().enabled(QStringLiteral("ComboKey8"));
    inputs.buttonEffectItem = buttonEffectItemOf(state_.copies.user[3]);
    const int colour = state_.copies.user[0] >> 4;
    inputs.profileColourItem = colour == 0x0F ? AssignedColourItem : colour;
    const bool sent = session_.switchProfileMode(profileModeSwitch(mode, inputs));
    showPage(PageGroup::Keys);
    buttonPage()->showProfile(static_cast<int>(mode));
    setBarPicture(QLatin1String(selection.stem), Chosen);
    setPagesBlocked(false);
    exchange.reset();
    operations_->showResult(sentResult(sent));
}

void MainWindow::otherPageClicked(const PageSelection& selection)
{
    if (!pageButtonProceeds(false))
        return;
    setPagesBlocked(true);
    showChosenPageButton({});
    state_.noDevice = false;
    navigation_.select(selection);
    showPage(selection.group);
    page(selection.group)->pageShown();
    setBarPicture(QLatin1String(selection.stem), Chosen);
    setPagesBlocked(false);
}

void MainWindow::showPage(PageGroup group)
{
    fitWindowToPage(group);
    Page* shown = page(group);
    for (Page* built : builtPages()) {
        if (built == shown)
            continue;
        const bool left = !built->isHidden();
        built->setShown(false);
        if (left)
            releasePageWhenLeft(built->group());
    }
    shown->setShown(true);
    shown->raise();
    hintLabel_->raise(); // the status line stays readable above every page
}

void MainWindow::releasePageWhenLeft(PageGroup group)
{
    if (group != PageGroup::Fire && group != PageGroup::Engineering)
        return;
    const std::size_t slot = groupIndex(group);
    if (!pages_[slot])
        return;
    // The page's bar (the fire page's window buttons) goes with it.
    bars_[slot] = nullptr;
    // Out of the window at once, so that no search by name finds its controls; deleted later, since the page may
    // be what asked for the page change.
    pages_[slot]->setParent(nullptr);
    pages_[slot]->deleteLater();
    pages_[slot] = nullptr;
    returnFreedMemorySoon();
}

void MainWindow::showSelectedPage()
{
    if (const std::optional<PageGroup> group = navigation_.pageToShow(state_.noDevice))
        showPage(*group);
}

int MainWindow::currentPage() const
{
    for (const Page* page : builtPages())
        if (page->isVisible())
            return groupNumber(page->group());
    return 0;
}

void MainWindow::hideMenus()
{
    applyRoll(roller_.listHidden());
    keyMenu_->hideAll();
}

void MainWindow::openWebPage()
{
    setBarPicture(QStringLiteral("Web"), QStringLiteral("WebS_02"));
    if (layout_->org().webEnabled)
        QDesktopServices::openUrl(QUrl(layout_->org().web));
}

bool MainWindow::overlayMouseEvent(QWidget* overlay, QMouseEvent* event)
{
    // While an exchange runs the overlay swallows everything.
    if (session_.exchange().busy() || !state_.noDevice || event->button() != Qt::LeftButton)
        return true;
    QWidget* page = overlay->parentWidget();
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* under = page->childAt(event->position().toPoint());
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (!under || under->objectName().startsWith(QLatin1String("Img_Base_"))) {
        if (event->type() == QEvent::MouseButtonPress)
            startWindowMove(event);
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return true;
    for (ButtonBar* bar : bars_) {
        for (const BarButton& button : BarButtons) {
            if (bar && bar->caption(QLatin1String(button.stem)) == under) {
                barButtonClicked(QLatin1String(button.stem));
                return true;
            }
        }
    }
    if (qobject_cast<CaptionLabel*>(under) && !session_.hasDeviceHandles())
        operations_->showResult(WriteResult::refusedWithKey(NoDeviceMessageKey));
    return true;
}

void MainWindow::handleHover(CaptionLabel* label, bool entered)
{
    const QString name = label->objectName();
    const std::optional<HoverPair> pair = hoverPairOf(name);
    if (!pair)
        return;
    const HoverPairInfo& info = hoverPairInfo(*pair);
    const bool runs = hoverPairRuns(*pair, session_.refreshingStatus(), pagesBlocked());
    if (runs) {
        for (const PictureChange& change : hoverPictures(name, entered))
            if (auto* image = findChild<QLabel*>(change.image))
                showSkinPicture(image, change.picture);
        if (!entered && info.leaveFollowUp == LeaveFollowUp::CurrentPageButton) {
            if (const PageSelection& selection = navigation_.selected(); selection.group != PageGroup::Engineering)
                setBarPicture(QLatin1String(selection.stem), Chosen);
        }
        if (!entered && info.leaveFollowUp == LeaveFollowUp::CurrentLanguageButton) {
            const int language = state_.setNumber;
            const QString stem = QStringLiteral("Lang%1").arg(language);
            setBarPicture(stem, Chosen);
            for (ButtonBar* bar : bars_)
                if (CaptionLabel* caption = bar ? bar->caption(stem) : nullptr)
                    caption->setText(languageCaptionMemory_[language - 1]);
        }
    }
    if (!info.recordsCaption)
        return;
    applyRoll(entered ? roller_.hoverBegan({name, label->text(), false, label->isEnabled()}, info.roll, runs)
                      : roller_.hoverEnded(info.roll, runs));
}

void MainWindow::applyRoll(const RollEffects& effects)
{
    for (const CaptionWrite& write : effects.captions) {
        if (auto* caption = findChild<CaptionLabel*>(write.control))
            caption->setText(write.text); // a caption's own, which keeps no text document
        else if (auto* label = findChild<QLabel*>(write.control))
            label->setText(write.text);
    }
    if (effects.repaintList)
        keyMenu_->repaintList();
    if (effects.timer == RollTimer::Start)
        labelRun_.start(timing_.captionRoll);
    else if (effects.timer == RollTimer::Stop)
        labelRun_.stop();
}

} // namespace vkm

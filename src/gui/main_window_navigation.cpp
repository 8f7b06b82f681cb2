// Page buttons, the page selection and the image buttons' reactions to the pointer.
#include "gui/main_window.h"
#include "gui/key_menu_widget.h"
#include "gui/skin.h"
#include "gui/window_layout.h"
#include "image/key_code_settings.h"
#include "shell/hover_images.h"
#include "shell/page_navigation.h"

#include <QDesktopServices>
#include <QUrl>

namespace vkm {

namespace {
// The page and file buttons of the bar, which ButtonTypeB_1IconInit resets to their unchosen look.
const char* const PageButtons[] = {"Main", "Switch", "Fixed", "Adv", "Breath", "Macro", "Update", "Engineer",
                                   "Save", "Load"};

// "Btn_Main_" -> "Main"
QString stemOf(const char* pageButton)
{
    return QString::fromLatin1(pageButton).mid(4).chopped(1);
}
} // namespace

void MainWindow::showChosenPageButton(const QString& stem)
{
    for (const char* button : PageButtons)
        setBarImage(QLatin1String(button), QStringLiteral("SetS_01"));
    if (!stem.isEmpty())
        setBarImage(stem, QStringLiteral("SetS_03"));
}

void MainWindow::ButtonTypeB_1IconInit()
{
    showChosenPageButton({});
    state_.noDevice = false;
}

bool MainWindow::refusedWithoutMouse()
{
    if (haveDeviceHandles(memory_))
        return false;
    showResult(WriteResult::refusedWithKey(NoDeviceMessageKey));
    return true;
}

void MainWindow::Btn_Main_0Click() { profileModeClicked(ProfileMode::Office); }
void MainWindow::Btn_Switch_0Click() { profileModeClicked(ProfileMode::Game); }
void MainWindow::Btn_Fixed_0Click() { profileModeClicked(ProfileMode::Third); }
void MainWindow::Btn_Adv_0Click() { otherPageClicked(4); }
void MainWindow::Btn_Breath_0Click() { otherPageClicked(5); }
void MainWindow::Btn_Macro_0Click() { otherPageClicked(6); }
void MainWindow::Btn_Update_0Click() { otherPageClicked(7); }

bool MainWindow::pageButtonProceeds(bool profileModeButton)
{
    const PagePress press = pageButtonPress(
        {haveDeviceHandles(memory_), state_.noDevice, state_.writeSuppressed},
        profileModeButton);
    if (press == PagePress::ShowDeviceMissing)
        showResult(WriteResult::refusedWithKey(NoDeviceMessageKey));
    return press == PagePress::Proceed && !exchange_.busy();
}

void MainWindow::checkSelection(int radio) { pageSelection_[radio - 1]->setChecked(true); }

int MainWindow::checkedSelection() const
{
    for (int i = 0; i < 8; ++i)
        if (pageSelection_[i]->isChecked())
            return i + 1;
    return 0;
}

void MainWindow::profileModeClicked(ProfileMode mode)
{
    if (!pageButtonProceeds(true))
        return;
    WindowExchange::Scope exchange(exchange_);
    const PageSelection& selection = pageSelectionOfMode(mode);
    DisableMainButtonControl();
    ButtonTypeB_1IconInit();
    checkSelection(selection.radio);

    ProfileModeInputs inputs;
    inputs.gunDriveEnabled = layout_->org().gunDisplay;
    inputs.comboEightEnabled = layout_->section().enabled(QStringLiteral("ComboKey8"));
    const int buttonEffect = state_.copies.user[3];
    inputs.buttonEffectItem = buttonEffect >= 2 ? buttonEffect - 4 : buttonEffect;
    const int colour = state_.copies.user[0] >> 4;
    inputs.profileColourItem = colour == 0x0F ? AssignedColourItem : colour;
    const ProfileModeSwitch change = profileModeSwitch(mode, inputs);
    for (const LiveByteWrite& write : change.liveWrites)
        memory_.WriteLiveBytes(static_cast<std::uint8_t>(write.offset), write.value, 0, 0, 1);

    showPage(KeyPage);
    refreshKeyLabels(static_cast<int>(mode));
    placeComboKeys();
    state_.copies.user[0] = change.userByte0;
    setBarImage(stemOf(selection.pageButton), QStringLiteral("SetS_03"));
    findChild<QLabel*>(pagePictureImage(KeyPage))->setPixmap(skinPicture(pagePicture(KeyPage, state_.setNumber)));
    EnableMainButtonControl();
}

void MainWindow::otherPageClicked(int radio)
{
    if (!pageButtonProceeds(false))
        return;
    const PageSelection& selection = *pageSelectionOfRadio(radio);
    DisableMainButtonControl();
    ButtonTypeB_1IconInit();
    checkSelection(radio);
    showPage(selection.group);
    if (selection.group == 5) { // the update page forgets a patch file chosen before
        findChild<QLabel*>(QStringLiteral("lbl_LoadBIN"))->clear();
        state_.patchFile.loaded = false;
    }
    setBarImage(stemOf(selection.pageButton), QStringLiteral("SetS_03"));
    if (const QString picture = pagePicture(selection.group, state_.setNumber); !picture.isEmpty())
        findChild<QLabel*>(pagePictureImage(selection.group))->setPixmap(skinPicture(picture));
    EnableMainButtonControl();
}

void MainWindow::RefreshAPPage()
{
    if (const std::optional<int> page = pageForSelection(checkedSelection(), state_.noDevice))
        showPage(*page);
}

void MainWindow::Btn_Web_0Click()
{
    setBarImage(QStringLiteral("Web"), QStringLiteral("WebS_02"));
    if (layout_->org().webEnabled)
        QDesktopServices::openUrl(QUrl(layout_->org().web));
}

void MainWindow::Btn_WebLinkClick() { QDesktopServices::openUrl(QUrl(layout_->org().web)); }

void MainWindow::handleHover(CaptionLabel* label, bool entered)
{
    const QString name = label->objectName();
    const std::optional<HoverPair> pair = hoverPairOf(name);
    if (!pair)
        return;
    const HoverPairInfo& info = hoverPairInfo(*pair);
    const bool runs = hoverPairRuns(*pair, statusRefresh_, !overlays_[0]->isHidden());
    if (runs) {
        for (const PictureChange& change : hoverPictures(name, entered))
            if (auto* image = findChild<QLabel*>(change.image))
                image->setPixmap(skinPicture(change.picture));
        if (!entered && info.leaveFollowUp == LeaveFollowUp::CurrentPageButton) {
            if (const PageSelection* selection = pageSelectionOfRadio(checkedSelection()); selection && selection->radio <= 7)
                setBarImage(stemOf(selection->pageButton), QStringLiteral("SetS_03"));
        }
        if (!entered && info.leaveFollowUp == LeaveFollowUp::CurrentLanguageButton) {
            const int language = state_.setNumber;
            const QString stem = QStringLiteral("Lang%1").arg(language);
            setBarImage(stem, QStringLiteral("SetS_03"));
            for (int copy = 1; copy <= PageCopies; ++copy)
                if (auto* caption = findChild<QLabel*>(QStringLiteral("Btn_%1_%2").arg(stem).arg(copy)))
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
    for (const CaptionWrite& write : effects.captions)
        if (auto* caption = findChild<QLabel*>(write.control))
            caption->setText(write.text);
    if (effects.repaintList)
        keyMenu_->repaintList();
    if (effects.timer == RollTimer::Start)
        labelRun_.start(timing_.captionRoll);
    else if (effects.timer == RollTimer::Stop)
        labelRun_.stop();
}

void MainWindow::LabelRunTimer() { applyRoll(roller_.tick(layout_->org().rollCaptions)); }

} // namespace vkm

/*
 * Routes pointer events over the image buttons and the key menu's list through a CaptionRoller,
 * whose RollEffects are turned by apply into caption texts, a list repaint and starts or stops of
 * the LabelRun timer. A hover swaps button pictures only when hoverPairRuns allows it for the
 * session's refresh state and whether the pages are blocked. When the pointer leaves, the chosen
 * page or language button gets its chosen look back. Timer ticks, hovers and the key menu's list
 * moves all feed the same roller, so every caption write goes through apply.
 */
#include "gui/rolling_captions.h"

#include "device/timing.h"
#include "gui/bar_buttons.h"
#include "gui/image_pair.h"
#include "gui/key_menu_widget.h"
#include "gui/page_host.h"
#include "gui/pages/page_context.h"
#include "gui/skin.h"
#include "shell/page_navigation.h"

namespace vkm {

RollingCaptions::RollingCaptions(QWidget& window, const Timing& timing, const PageContext& context, PageHost& pages,
                                 const PageNavigation& navigation, KeyMenuWidget& keyMenu)
    : QObject(&window), window_(window), timing_(timing), context_(context), pages_(pages), navigation_(navigation),
      keyMenu_(keyMenu)
{
    labelRun_.setParent(this); // found with the window's other timers
    labelRun_.setObjectName(QStringLiteral("LabelRun"));
    // Each tick asks the roller for its next step under the layout's rollCaptions setting and
    // applies the result at once.
    connect(&labelRun_, &QTimer::timeout, this, [this] { apply(roller_.tick(context_.layout.org().rollCaptions)); });
    keyMenu_.setListRoller(
        &roller_,
        [this](int item, int count, const QString& itemText) {
            // The key menu reports its list's pointer moves here, and the roller's result goes
            // back to the key menu rather than through apply.
            return roller_.listPointerMoved(item, count, itemText, true);
        },
        [this](const RollEffects& effects) { apply(effects); });
}

void RollingCaptions::hover(CaptionLabel* label, bool entered)
{
    const QString name = label->objectName();
    const std::optional<HoverPair> pair = hoverPairOf(name);
    if (!pair)
        return;
    const HoverPairInfo& info = hoverPairInfo(*pair);
    const bool runs = hoverPairRuns(*pair, context_.session.refreshingStatus(), pages_.blocked());
    if (runs) {
        for (const PictureChange& change : hoverPictures(name, entered))
            if (auto* image = window_.findChild<QLabel*>(change.image))
                showSkinPicture(image, change.picture);
        // Picture swaps and the chosen-look follow-up happen only when the pair runs; the roller
        // below is still told, with `runs`, whether they did.
        if (!entered)
            showChosenAgain(info.leaveFollowUp);
    }
    if (!info.recordsCaption)
        return;
    apply(entered ? roller_.hoverBegan({name, label->text(), false, label->isEnabled()}, info.roll, runs)
                  : roller_.hoverEnded(info.roll, runs));
}

void RollingCaptions::showChosenAgain(LeaveFollowUp followUp)
{
    if (followUp == LeaveFollowUp::CurrentPageButton) {
        if (const PageSelection& selection = navigation_.selected(); selection.onBar())
            pages_.setBarPicture(QLatin1String(selection.stem), PageHost::ChosenLook);
    }
    if (followUp == LeaveFollowUp::CurrentLanguageButton) {
        // The language button's stem follows the set number: set 2 gives "Lang2", whose caption is
        // written again from the current text.
        const QString stem = QStringLiteral("Lang%1").arg(context_.state.setNumber);
        pages_.setBarPicture(stem, PageHost::ChosenLook);
        pages_.setBarCaption(stem, context_.text(barCaptionKey(stem)));
    }
}

void RollingCaptions::restart(const QString& chosenCaption)
{
    roller_.resetCaptions(chosenCaption);
}

void RollingCaptions::menusHidden()
{
    apply(roller_.listHidden());
}

void RollingCaptions::keyMenuOpening()
{
    // The timer stops before the saved caption comes back, so no later tick writes over it.
    apply(roller_.stopTimer());
    apply(roller_.restoreSavedCaption());
}

void RollingCaptions::stop()
{
    apply(roller_.stopTimer());
}

void RollingCaptions::apply(const RollEffects& effects)
{
    for (const CaptionWrite& write : effects.captions) {
        if (CaptionLabel* shown = caption(write.control))
            shown->setText(write.text); // a caption's own, which keeps no text document
    }
    if (effects.repaintList)
        keyMenu_.repaintList();
    if (effects.timer == RollTimer::Start)
        labelRun_.start(timing_.captionRoll);
    else if (effects.timer == RollTimer::Stop)
        labelRun_.stop();
}

CaptionLabel* RollingCaptions::caption(const QString& name)
{
    // The kept label is reused while it still exists and has the asked name; QPointer turns null
    // once that label is destroyed, which forces a fresh search.
    if (!lastWritten_ || lastWritten_->objectName() != name)
        lastWritten_ = window_.findChild<CaptionLabel*>(name);
    return lastWritten_;
}

} // namespace vkm

/*
 * Turns hover, chooser-list, timer and reset events into RollEffects that the window carries out:
 * caption writes, one timer order and a list repaint flag. Each public call builds fresh effects
 * and passes them through private helpers that change the roller's state and add to the effects,
 * so a later step in one call can replace an earlier timer order or caption write. A roll records
 * its caption before it starts, and it ends by stopping and then either restoring the caption or
 * forgetting the list hover.
 */
#include "shell/caption_roller.h"

namespace vkm {
namespace {

// The counter restarts at 2 after this value, so only the first tick of a roll sees 1.
constexpr int LastTickCount = 20;
const QString Gap = QStringLiteral("    ");

// Length of the first character of `text` in code units: a surrogate pair stays together.
qsizetype firstCharacterLength(const QString& text)
{
    // A surrogate pair makes one character, and moving only its high half to the end would split
    // it.
    if (text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())
        return 2;
    // Empty text gives 0, so a roll of an empty caption becomes just the four-blank gap on its
    // first tick.
    return text.isEmpty() ? 0 : 1;
}

} // namespace

// Example: top index 3, pointer y 250, window top 100, list top 50 and item height 20 give 3 + 100
// / 20 + 1 = 9.
int chooserListItemAt(int topIndex, int pointerScreenY, int windowTop, int listTop, int itemHeight)
{
    if (itemHeight <= 0)
        return 0;
    return topIndex + (pointerScreenY - windowTop - listTop) / itemHeight + 1;
}

void RollEffects::setCaption(const QString& control, const QString& text)
{
    // A second write to the same control replaces the text but keeps the first position, so
    // restoring twice in one call gives one write.
    for (CaptionWrite& write : captions) {
        if (write.control == control) {
            write.text = text;
            return;
        }
    }
    captions.append({control, text});
}

RollEffects CaptionRoller::hoverBegan(const RollSubject& label, CaptionRoll roll, bool pairRuns)
{
    RollEffects effects;
    // A caption still rolling from a hover whose end was blocked gets its own text back before the new
    // hover takes over the rolling name.
    if (timerRunning_ && (pairRuns || roll == CaptionRoll::ThroughRoller))
        interrupt(effects, label.isChooserList);
    if (pairRuns) {
        record(label);
        if (roll == CaptionRoll::TimerDirect) {
            tickCounter_ = 0;
            start(effects, label.enabled);
        }
    }
    // This runs even for a blocked pair, so a ThroughRoller label still rolls during a status
    // refresh or while the overlay is shown.
    if (roll == CaptionRoll::ThroughRoller)
        rollOn(effects, label);
    return effects;
}

RollEffects CaptionRoller::hoverEnded(CaptionRoll roll, bool pairRuns)
{
    RollEffects effects;
    if (pairRuns) {
        stop(effects);
        restore(effects);
    }
    if (roll == CaptionRoll::ThroughRoller)
        rollOff(effects);
    return effects;
}

RollEffects CaptionRoller::listPointerMoved(int item, int itemCount, const QString& itemText, bool listEnabled)
{
    RollEffects effects;
    const int previous = hoveredListItem_;
    hoveredListItem_ = item;
    if (item <= 0 || item > itemCount)
        rollOff(effects);
    else if (item != previous)
        rollOn(effects, {QString::fromLatin1(ChooserListName), itemText, true, listEnabled});
    effects.repaintList = true;
    return effects;
}

RollEffects CaptionRoller::listHidden()
{
    RollEffects effects;
    rollOff(effects);
    return effects;
}

RollEffects CaptionRoller::tick(bool rollingEnabled)
{
    RollEffects effects;
    // A disabled tick leaves the counter and the text untouched, so the roll resumes where it
    // stopped.
    if (!timerRunning_ || !rollingEnabled)
        return effects;
    if (++tickCounter_ > LastTickCount)
        tickCounter_ = 2;
    const qsizetype firstLength = firstCharacterLength(rollingText_);
    const QString first = rollingText_.left(firstLength);
    const QString rest = rollingText_.mid(firstLength);
    // Example with "Save": tick 1 gives "ave" + gap + "S", and tick 2 gives "ve" + gap + "Sa".
    rollingText_ = tickCounter_ == 1 ? rest + Gap + first : rest + first;
    if (rollingNameIsLabel_)
        effects.setCaption(rollingName_, rollingText_);
    else if (rollingControl_ == Control::ChooserList)
        effects.repaintList = true;
    return effects;
}

RollEffects CaptionRoller::stopTimer()
{
    RollEffects effects;
    stop(effects);
    return effects;
}

RollEffects CaptionRoller::restoreSavedCaption() const
{
    RollEffects effects;
    restore(effects);
    return effects;
}

void CaptionRoller::resetCaptions(const QString& caption)
{
    tickCounter_ = 0;
    savedCaption_ = caption;
    rollingText_ = caption;
}

QString CaptionRoller::unrolledCaption(const QString& control, const QString& shown) const
{
    return timerRunning_ && control == rollingName_ ? savedCaption_ : shown;
}

void CaptionRoller::record(const RollSubject& subject)
{
    rollingName_ = subject.name;
    rollingNameIsLabel_ = !subject.isChooserList;
    savedCaption_ = subject.caption;
    rollingText_ = subject.caption;
}

void CaptionRoller::start(RollEffects& effects, bool enabled)
{
    // A disabled subject is recorded but gets no timer, and any Stop order already in the effects
    // stays.
    if (!enabled)
        return;
    timerRunning_ = true;
    effects.timer = RollTimer::Start;
}

void CaptionRoller::stop(RollEffects& effects)
{
    timerRunning_ = false;
    effects.timer = RollTimer::Stop;
}

void CaptionRoller::restore(RollEffects& effects) const
{
    if (rollingNameIsLabel_ && !rollingName_.isEmpty())
        effects.setCaption(rollingName_, savedCaption_);
}

void CaptionRoller::interrupt(RollEffects& effects, bool keepListHover)
{
    stop(effects);
    restore(effects);
    // The hover is kept when the new subject is the list itself, so moving between list items does
    // not clear the highlight first.
    if (!keepListHover)
        forgetListHover(effects);
}

void CaptionRoller::rollOn(RollEffects& effects, const RollSubject& subject)
{
    if (timerRunning_)
        interrupt(effects, subject.isChooserList);
    record(subject);
    tickCounter_ = 0;
    rollingControl_ = subject.isChooserList ? Control::ChooserList : Control::CaptionLabel;
    start(effects, subject.enabled);
}

void CaptionRoller::rollOff(RollEffects& effects)
{
    // If no roll was begun through rollOn, nothing changes and the effects stay empty.
    if (rollingControl_ == Control::CaptionLabel) {
        stop(effects);
        restore(effects);
    } else if (rollingControl_ == Control::ChooserList) {
        stop(effects);
        forgetListHover(effects);
    }
}

void CaptionRoller::forgetListHover(RollEffects& effects)
{
    hoveredListItem_ = 0;
    effects.repaintList = true;
}

} // namespace vkm

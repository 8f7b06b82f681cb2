#pragma once

#include <QList>
#include <QString>

namespace vkm {

// The chooser list whose hovered item rolls like a caption.
inline constexpr const char* ChooserListName = "LB_Name";

// A hovered control: a caption label, or the chooser list with the text of its hovered item as caption.
struct RollSubject {
    QString name;
    QString caption;
    bool isChooserList = false;
    bool enabled = true;
};

// The 1-based chooser list item under the pointer: the list's top index + the pointer's offset below the
// list's top edge in whole item heights + 1. Gives 0 (no item) for an item height of 0 or less.
int chooserListItemAt(int topIndex, int pointerScreenY, int windowTop, int listTop, int itemHeight);

// How a hover handler pair starts the rolling of its label's caption.
enum class CaptionRoll {
    None,          // the caption does not roll
    ThroughRoller, // the full roll start/stop rules (also used by the chooser list)
    TimerDirect,   // counter reset and timer started when the label is enabled; stopped on leaving
};

// What the caption timer must do after an operation: Start (re)starts its interval from now.
enum class RollTimer { Keep, Start, Stop };

struct CaptionWrite {
    QString control;
    QString text;
    bool operator==(const CaptionWrite&) const = default;
};

// What the window has to do after a roller operation.
struct RollEffects {
    QList<CaptionWrite> captions; // in order; at most one write per control
    RollTimer timer = RollTimer::Keep;
    bool repaintList = false; // repaint the chooser list

    void setCaption(const QString& control, const QString& text);
};

// The rolling state of the main window: while a hovered caption rolls, each timer tick moves its first
// character to its end, so the text runs to the left with a gap of four blanks between end and beginning.
// The window forwards hovers and ticks and carries out the returned effects; the roller keeps track of
// whether the timer runs, since every start and stop of it goes through here.
class CaptionRoller {
public:
    // A hover handler pair's label was entered. `pairRuns` is false when the pair is blocked (status
    // refresh, page overlay); a blocked pair neither records nor starts its timer, but a ThroughRoller
    // pair still rolls.
    RollEffects hoverBegan(const RollSubject& label, CaptionRoll roll, bool pairRuns);
    // The pointer left the label; a running pair stops the timer and gives the rolling control its caption
    // back, a ThroughRoller pair then ends the roll in any case.
    RollEffects hoverEnded(CaptionRoll roll, bool pairRuns);

    // The pointer moved over the chooser list onto 1-based item `item` (0 or less, or above `itemCount`:
    // no item); `itemText` is that item's text.
    RollEffects listPointerMoved(int item, int itemCount, const QString& itemText, bool listEnabled);
    // The chooser list is being hidden.
    RollEffects listHidden();

    // One timer tick; `rollingEnabled` is the layout's TR_Enable = 1. Disabled ticks change nothing.
    RollEffects tick(bool rollingEnabled);

    // Stops the timer without touching any caption (a menu opens, the device is lost).
    RollEffects stopTimer();
    // Gives the control named by the rolling name its saved caption back.
    RollEffects restoreSavedCaption() const;
    // After a language switch or a record toggle: counter 0, saved caption and rolling text = `caption`.
    void resetCaptions(const QString& caption);

    // The caption a control really has: its saved caption while it is the one rolling, else `shown`.
    QString unrolledCaption(const QString& control, const QString& shown) const;
    // Whether 0-based chooser list row `row` is the hovered item (drawn highlighted with the rolling text).
    bool isHoveredListRow(int row) const { return row == hoveredListItem_ - 1; }

    const QString& rollingName() const { return rollingName_; }
    const QString& savedCaption() const { return savedCaption_; }
    const QString& rollingText() const { return rollingText_; }
    int tickCounter() const { return tickCounter_; }
    int hoveredListItem() const { return hoveredListItem_; }
    bool timerRunning() const { return timerRunning_; }

private:
    enum class Control { None, CaptionLabel, ChooserList };

    void record(const RollSubject& subject);
    void start(RollEffects& effects, bool enabled);
    void stop(RollEffects& effects);
    void restore(RollEffects& effects) const;
    void interrupt(RollEffects& effects, bool keepListHover);
    void rollOn(RollEffects& effects, const RollSubject& subject);
    void rollOff(RollEffects& effects);
    void forgetListHover(RollEffects& effects);

    QString rollingName_;
    bool rollingNameIsLabel_ = false;
    QString savedCaption_;
    QString rollingText_;
    int tickCounter_ = 0;
    Control rollingControl_ = Control::None;
    int hoveredListItem_ = 0;
    bool timerRunning_ = false;
};

} // namespace vkm

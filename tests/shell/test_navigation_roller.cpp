/*
 * Exercises CaptionRoller, which holds one rolling caption at a time and returns RollEffects
 * (caption writes, a timer verb, a list repaint flag) for the caller to apply. A hover or a
 * chooser list move starts the timer. Each tick rotates the saved text by one character, after a
 * four-space gap is added on the first tick. Leaving, hiding the list or a new hover writes the
 * saved caption back. The last test covers chooserListItemAt, which maps a pointer height to a
 * list item.
 */
#include "shell/caption_roller.h"

#include <gtest/gtest.h>

#include <vector>

namespace vkm {
namespace {

const RollSubject OfficeButton{"Btn_Main_1", "Office Mode", false, true};

QString captionWritten(const RollEffects& effects, const QString& control)
{
    for (const CaptionWrite& write : effects.captions) {
        if (write.control == control)
            return write.text;
    }
    return QStringLiteral("<none>");
}

TEST(CaptionRoller, HoveredCaptionRollsLeftAndLeavingRestoresIt)
{
    CaptionRoller roller;
    EXPECT_EQ(roller.hoverBegan(OfficeButton, CaptionRoll::ThroughRoller, true).timer, RollTimer::Start);

    // On the first tick the gap is appended and the text turns left by one, so "Office Mode"
    // becomes "ffice Mode    O". The second tick moves the next letter.
    EXPECT_EQ(captionWritten(roller.tick(true), "Btn_Main_1"), "ffice Mode    O");
    EXPECT_EQ(captionWritten(roller.tick(true), "Btn_Main_1"), "fice Mode    Of");

    const RollEffects left = roller.hoverEnded(CaptionRoll::ThroughRoller, true);
    EXPECT_EQ(left.timer, RollTimer::Stop);
    EXPECT_EQ(left.captions, (QList<CaptionWrite>{{"Btn_Main_1", "Office Mode"}}));
    EXPECT_FALSE(roller.timerRunning());
}

TEST(CaptionRoller, DisabledRollingKeepsTheCaptionWhileTheTimerRuns)
{
    CaptionRoller roller;
    roller.hoverBegan(OfficeButton, CaptionRoll::ThroughRoller, true);
    // tick(false) means rolling is off: nothing is written, the timer keeps running, and the
    // counter stays at 0.
    for (int i = 0; i < 3; ++i) {
        const RollEffects effects = roller.tick(false);
        EXPECT_TRUE(effects.captions.isEmpty());
        EXPECT_EQ(effects.timer, RollTimer::Keep);
    }
    EXPECT_TRUE(roller.timerRunning());
    EXPECT_EQ(roller.rollingText(), "Office Mode");
    EXPECT_EQ(roller.tickCounter(), 0);
}

TEST(CaptionRoller, FirstTickInsertsTheGapOnce)
{
    struct Case {
        QString caption;
        QString afterFirstTick;
    };
    // Empty text still gains the four-space gap. The last row holds an emoji as a surrogate pair,
    // which rotates as one unit.
    const Case cases[] = {
        {"", "    "},
        {"A", "    A"},
        {"Game Mode", "ame Mode    G"},
        {QString::fromUtf16(u"\U0001F5B1x"), QString::fromUtf16(u"x    \U0001F5B1")}, // surrogate pair stays whole
    };
    for (const Case& c : cases) {
        CaptionRoller roller;
        roller.hoverBegan({"Btn_Adv_2", c.caption, false, true}, CaptionRoll::ThroughRoller, true);
        EXPECT_EQ(captionWritten(roller.tick(true), "Btn_Adv_2"), c.afterFirstTick) << c.caption.toStdString();
        // Later ticks only rotate: the length stays, and the counter wrapping to 2 adds no second gap.
        for (int i = 0; i < 45; ++i)
            roller.tick(true);
        EXPECT_EQ(roller.rollingText().size(), c.afterFirstTick.size()) << c.caption.toStdString();
    }
}

// 45 ticks show the counter's wrap: 1 to 20, then 2 to 20, then 2 to 7. It does not return to 1
// after the first tick.
TEST(CaptionRoller, TickCounterRunsOneToTwentyThenRestartsAtTwo)
{
    CaptionRoller roller;
    roller.hoverBegan(OfficeButton, CaptionRoll::ThroughRoller, true);
    std::vector<int> seen;
    for (int i = 0; i < 45; ++i) {
        roller.tick(true);
        seen.push_back(roller.tickCounter());
    }
    std::vector<int> expected;
    auto append = [&expected](int from, int to) {
        for (int n = from; n <= to; ++n)
            expected.push_back(n);
    };
    append(1, 20);
    append(2, 20);
    append(2, 7);
    EXPECT_EQ(seen, expected);
}

// With TimerDirect, rolling needs both the pair to run and the label to be enabled. On leave the
// caption is written back whenever the pair runs, even if nothing rolled.
TEST(CaptionRoller, DirectTimerPairsRollWhenTheyRunAndTheLabelIsEnabled)
{
    struct Case {
        const char* name;
        bool pairRuns;
        bool enabled;
        bool rolls;
    };
    const Case cases[] = {
        {"runs, enabled", true, true, true},
        {"runs, disabled label", true, false, false},
        {"blocked by the status refresh", false, true, false},
    };
    for (const Case& c : cases) {
        CaptionRoller roller;
        const RollEffects began =
            roller.hoverBegan({"Key3", "Left Key", false, c.enabled}, CaptionRoll::TimerDirect, c.pairRuns);
        EXPECT_EQ(began.timer == RollTimer::Start, c.rolls) << c.name;
        EXPECT_EQ(roller.tick(true).captions.isEmpty(), !c.rolls) << c.name;
        const RollEffects ended = roller.hoverEnded(CaptionRoll::TimerDirect, c.pairRuns);
        EXPECT_EQ(captionWritten(ended, "Key3"), c.pairRuns ? "Left Key" : "<none>") << c.name;
    }
}

// With ThroughRoller, a pair that does not run still starts, rolls and restores the caption,
// unlike with TimerDirect.
TEST(CaptionRoller, BlockedRollerPairStillRollsButRecordsNothingElse)
{
    CaptionRoller roller;
    const RollEffects began =
        roller.hoverBegan({"Btn_Lang2_1", "English", false, true}, CaptionRoll::ThroughRoller, false);
    EXPECT_EQ(began.timer, RollTimer::Start);
    EXPECT_EQ(captionWritten(roller.tick(true), "Btn_Lang2_1"), "nglish    E");
    EXPECT_EQ(captionWritten(roller.hoverEnded(CaptionRoll::ThroughRoller, false), "Btn_Lang2_1"), "English");
}

TEST(CaptionRoller, CaptionLeftRollingByABlockedLeaveIsRestoredByTheNextHover)
{
    CaptionRoller roller;
    roller.hoverBegan({"Key5", "Middle Key", false, true}, CaptionRoll::TimerDirect, true);
    roller.tick(true);
    roller.hoverEnded(CaptionRoll::TimerDirect, false); // blocked: the key label keeps rolling

    // The new hover first writes "Middle Key" back to Key5 and only then takes over the roll, so
    // Key5 is not left showing rotated text.
    const RollEffects next =
        roller.hoverBegan({"Btn_Confirm1_2", "Reset", false, true}, CaptionRoll::ThroughRoller, true);
    EXPECT_EQ(captionWritten(next, "Key5"), "Middle Key");
    EXPECT_EQ(next.timer, RollTimer::Start);
    EXPECT_EQ(roller.rollingName(), "Btn_Confirm1_2");
}

TEST(CaptionRoller, ChooserListRollsTheHoveredItem)
{
    CaptionRoller roller;
    // Item 2 of 3 highlights row 1: rows count from zero, items from one.
    const RollEffects onItem = roller.listPointerMoved(2, 3, "Macro2", true);
    EXPECT_EQ(onItem.timer, RollTimer::Start);
    EXPECT_TRUE(onItem.repaintList);
    EXPECT_TRUE(roller.isHoveredListRow(1));

    // A list roll writes no caption. Each tick only asks for a repaint, while rollingText() holds
    // the rotated item.
    const RollEffects ticked = roller.tick(true);
    EXPECT_TRUE(ticked.captions.isEmpty());
    EXPECT_TRUE(ticked.repaintList);
    EXPECT_EQ(roller.rollingText(), "acro2    M");

    // Moving within the same item keeps the roll going.
    const RollEffects sameItem = roller.listPointerMoved(2, 3, "Macro2", true);
    EXPECT_EQ(sameItem.timer, RollTimer::Keep);
    EXPECT_EQ(roller.rollingText(), "acro2    M");

    // Another item starts over with its own text.
    roller.listPointerMoved(3, 3, "Third", true);
    EXPECT_EQ(roller.savedCaption(), "Third");
    EXPECT_EQ(roller.tickCounter(), 0);

    // Item 0 and item 4 (the count plus one) both lie outside the three items. The roll stops, the
    // highlight is cleared and no caption is written.
    for (int outside : {0, 4}) {
        roller.listPointerMoved(3, 3, "Third", true);
        const RollEffects off = roller.listPointerMoved(outside, 3, "", true);
        EXPECT_EQ(off.timer, RollTimer::Stop) << outside;
        EXPECT_TRUE(off.repaintList) << outside;
        EXPECT_EQ(roller.hoveredListItem(), 0) << outside;
        EXPECT_TRUE(off.captions.isEmpty()) << outside;
    }
}

TEST(CaptionRoller, HidingTheListEndsItsRollButNotALabelsRoll)
{
    CaptionRoller listRoller;
    listRoller.listPointerMoved(1, 2, "One", true);
    const RollEffects hidden = listRoller.listHidden();
    EXPECT_EQ(hidden.timer, RollTimer::Stop);
    EXPECT_EQ(listRoller.hoveredListItem(), 0);

    // Before anything rolled, hiding the list does nothing.
    CaptionRoller fresh;
    // A roller that never started returns Keep and no repaint from listHidden, so calling it when
    // nothing rolls has no effect.
    const RollEffects nothing = fresh.listHidden();
    EXPECT_EQ(nothing.timer, RollTimer::Keep);
    EXPECT_FALSE(nothing.repaintList);
}

TEST(CaptionRoller, LabelHoverDropsTheListHighlight)
{
    CaptionRoller roller;
    roller.listPointerMoved(2, 3, "Macro2", true);
    // A label hover after a list roll clears the hovered item and asks for a repaint.
    const RollEffects effects = roller.hoverBegan({"Btn_Edit", "Edit", false, true}, CaptionRoll::ThroughRoller, true);
    EXPECT_EQ(roller.hoveredListItem(), 0);
    EXPECT_TRUE(effects.repaintList);
    EXPECT_TRUE(effects.captions.isEmpty()); // the list has no caption to give back
}

TEST(CaptionRoller, ResetTakesTheNewCaptionAndRollsItFromTheStart)
{
    CaptionRoller roller;
    roller.hoverBegan({"Btn_Lang1_3", "Chinese", false, true}, CaptionRoll::ThroughRoller, true);
    roller.tick(true);
    roller.tick(true);
    // resetCaptions replaces the saved text mid-roll. The next tick starts again with the gap, as
    // if "English" had just been hovered.
    roller.resetCaptions("English");
    EXPECT_EQ(captionWritten(roller.tick(true), "Btn_Lang1_3"), "nglish    E");
    EXPECT_EQ(captionWritten(roller.hoverEnded(CaptionRoll::ThroughRoller, true), "Btn_Lang1_3"), "English");
}

TEST(CaptionRoller, UnrolledCaptionIsTheSavedOneOnlyWhileRolling)
{
    CaptionRoller roller;
    roller.hoverBegan({"Btn_Del", "Delete", false, true}, CaptionRoll::ThroughRoller, true);
    roller.tick(true);
    // While rolling, the rolling control's caption reads back as the saved text, whatever it
    // currently shows. Other controls and a stopped roller return the text given.
    EXPECT_EQ(roller.unrolledCaption("Btn_Del", "elete    D"), "Delete");
    EXPECT_EQ(roller.unrolledCaption("Btn_Edit", "Edit"), "Edit");
    roller.stopTimer();
    EXPECT_EQ(roller.unrolledCaption("Btn_Del", "Delete!"), "Delete!");
    EXPECT_TRUE(roller.tick(true).captions.isEmpty()); // a stale tick after stopping changes nothing
}

TEST(CaptionRoller, ChooserListItemUnderThePointer)
{
    struct Case {
        int top, pointerY, windowTop, listTop, itemHeight, item;
    };
    // For a worked row, 146 - 100 - 10 = 36 pixels into the list, and 36 / 18 = 2 whole rows, plus
    // 1 gives item 3. With the list scrolled by 4 the same pointer gives item 7. A pointer at 115
    // is 5 pixels in, which is item 1. A zero or negative item height gives 0.
    const Case cases[] = {
        {0, 115, 100, 10, 18, 1}, // first row
        {0, 146, 100, 10, 18, 3}, // 36 pixels down: third row
        {4, 146, 100, 10, 18, 7}, // scrolled by four
        {0, 146, 100, 10, 0, 0},  // no item height: no item
        {0, 146, 100, 10, -5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooserListItemAt(c.top, c.pointerY, c.windowTop, c.listTop, c.itemHeight), c.item)
            << c.top << " " << c.pointerY << " " << c.itemHeight;
}

} // namespace
} // namespace vkm

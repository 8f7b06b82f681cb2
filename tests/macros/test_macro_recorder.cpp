/*
 * Tests MacroRecorder, which turns key and mouse events into script lines as they arrive. The
 * Recording fixture gives the recorder a clock that reads the test's now field, so a test sets a
 * delay by advancing now between events. Its stop request counts the stop and then stops the
 * recorder. start writes the mode line into the script, and bytesUsed counts stream bytes without
 * the end code; budgets and overflow checks compare against that count.
 */
#include "macros/event_lines.h"
#include "macros/macro_recorder.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

using macro::DelayMode;
using macro::MacroRecorder;
using macro::MouseButton;

constexpr int KeyA = 0x41;
constexpr int KeyB = 0x42;
constexpr int Ctrl = 0x11;

class Recording : public ::testing::Test {
protected:
    // The clock is read at each event, so delays come from the test's changes to now.
    Recording() : recorder([this] { return now; })
    {
        // Counts each stop the recorder asks for and then stops it, so a test can check that a
        // budget stop fired exactly once.
        recorder.stopRequested = [this] {
            ++stops;
            recorder.stop();
        };
    }

    void start(DelayMode mode, int fixedDelay = 50)
    {
        MacroRecorder::Setup setup;
        setup.delays = {mode, fixedDelay};
        // noDelayAnywhere is set only for None mode.
        setup.noDelayAnywhere = mode == DelayMode::None;
        recorder.start(script, setup);
    }

    qint64 now = 1000;
    int stops = 0;
    QStringList script;
    MacroRecorder recorder;
};

TEST_F(Recording, KeyPressAndReleaseWithRecordedDelay)
{
    start(DelayMode::Recorded);
    recorder.keyPressed(KeyA);
    now += 120;
    recorder.keyReleased(KeyA);
    // 120 ms between press and release becomes a 0 120 line. That is 2 + 3 + 2 = 7 bytes used, and
    // the stream adds the end code for 8, with 120 as 00 78.
    EXPECT_EQ(script, (QStringList{"10", "1 A CODE:8204", "0 120", "2 A CODE:0204"}));
    EXPECT_EQ(recorder.bytesUsed(), 7);
    EXPECT_EQ(macro::scriptToStream(script),
              (std::vector<std::uint8_t>{0x82, 0x04, 0xFE, 0x00, 0x78, 0x02, 0x04, 0x00}));
}

TEST_F(Recording, AutoRepeatIsFoldedAndASecondKeyIsKept)
{
    start(DelayMode::None);
    // Repeated presses of a held A fold into one press line, B's second press folds too, and
    // releases are written in the order they occur.
    for (int i = 0; i < 5; ++i)
        recorder.keyPressed(KeyA);
    recorder.keyPressed(KeyB);
    recorder.keyPressed(KeyB);
    recorder.keyReleased(KeyB);
    recorder.keyReleased(KeyA);
    EXPECT_EQ(script, (QStringList{"00", "1 A CODE:8204", "1 B CODE:8205", "2 B CODE:0205", "2 A CODE:0204"}));
}

TEST_F(Recording, ModifiersAndMouseButtonsHaveTheirOwnCodes)
{
    start(DelayMode::Fixed, 20);
    recorder.keyPressed(Ctrl);
    recorder.keyReleased(Ctrl);
    recorder.buttonPressed(MouseButton::Right);
    recorder.buttonReleased(MouseButton::Right);
    recorder.setIgnoreLeftButton(true); // the pointer is over Stop
    recorder.buttonPressed(MouseButton::Left);
    recorder.buttonReleased(MouseButton::Left);
    EXPECT_EQ(script, (QStringList{"0120", "1 Ctrl CODE:8101", "0 20", "2 Ctrl CODE:0101", "0 20",
                                   "1 RightKey CODE:00A2", "0 20", "2 RightKey CODE:0022"}));
    // Ctrl press 2, delay 3, release 2, delay 3, right press 1, delay 3, right release 1 add up to
    // 15; the ignored left click adds nothing.
    EXPECT_EQ(recorder.bytesUsed(), 2 + 3 + 2 + 3 + 1 + 3 + 1);
}

TEST_F(Recording, IgnoredAndUnknownKeys)
{
    start(DelayMode::None);
    // Key 0xFF is dropped before anything is written, so even the mode line is absent.
    recorder.keyPressed(0xFF);
    EXPECT_TRUE(script.isEmpty());
    recorder.keyPressed(0x07); // no key of the capture table
    EXPECT_EQ(script, (QStringList{"00", "1 None CODE:8200"}));
}

TEST_F(Recording, WithoutDelaysItStopsWhenTheBudgetIsUsed)
{
    start(DelayMode::None);
    recorder.buttonPressed(MouseButton::Middle); // one byte, so the keys end exactly on the limit
    // 1 byte for the middle press plus 4 per A press and release gives 1 + 61 × 4 = 245, where the
    // recorder asks to stop once; the stream then holds 246 bytes with the end code.
    while (recorder.recording()) {
        recorder.keyPressed(KeyA);
        recorder.keyReleased(KeyA);
    }
    EXPECT_EQ(recorder.bytesUsed(), 245);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(macro::scriptToStream(script).size(), 246u);
}

TEST_F(Recording, APressThatDoesNotFitTakesItsReleaseWithIt)
{
    start(DelayMode::None);
    // 60 pairs use 240 bytes, and the extra A press brings the count to 242.
    for (int i = 0; i < 60; ++i) {
        recorder.keyPressed(KeyA);
        recorder.keyReleased(KeyA);
    }
    recorder.keyPressed(KeyA); // 242 bytes: fewer than 4 remain below the limit
    ASSERT_EQ(recorder.bytesUsed(), 242);
    EXPECT_EQ(stops, 0);
    // B's press and its later release need 4 bytes, more than remain, so the press is refused
    // whole: overflowed is set, one stop is asked for and no line is written.
    recorder.keyPressed(KeyB);
    EXPECT_TRUE(recorder.overflowed());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(recorder.bytesUsed(), 242);
    EXPECT_EQ(script.last(), "1 A CODE:8204");
}

TEST_F(Recording, InsertRecordingPlacesLinesAfterTheRowAndAdvances)
{
    script = {"10", "1 A CODE:8204", "2 A CODE:0204"};
    MacroRecorder::Setup setup;
    // The 4 bytes already used are the existing press and release.
    setup.bytesUsed = 4;
    setup.placement = {true, false, 0}; // after row 0
    std::vector<int> rows;
    recorder.linePlaced = [&rows](int row) { rows.push_back(row); };
    recorder.start(script, setup);
    recorder.keyPressed(KeyB);
    now += 30;
    recorder.keyReleased(KeyB);
    EXPECT_EQ(script, (QStringList{"10", "1 A CODE:8204", "1 B CODE:8205", "0 30", "2 B CODE:0205", "2 A CODE:0204"}));
    // linePlaced reports each row written, and the insert point moves on after each one, so the
    // delay lands between B's press and release; the count grows by 2 + 3 + 2 to 11.
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(recorder.bytesUsed(), 11);
}

TEST(InsertRecording, StartsOnlyWithRoomForAKey)
{
    const struct {
        int bytesUsed;
        bool noDelay;
        bool fits;
    } cases[] = {{0, false, true}, {238, false, true}, {239, false, false}, {241, true, true}, {242, true, false}};
    for (const auto& c : cases)
        EXPECT_EQ(macro::insertRecordingFits(c.bytesUsed, c.noDelay), c.fits) << c.bytesUsed << " " << c.noDelay;
}

TEST_F(Recording, FireRulesRecordTheLeftButtonOnly)
{
    MacroRecorder::Setup setup;
    setup.inputs = {false, 0x01};
    setup.capacity.buttonReserve = 8;
    setup.capacity.refuseAtReserve = true;
    setup.capacity.stopOnlyPastLimit = true;
    setup.capacity.limit = 10;
    recorder.start(script, setup);
    // Under these inputs the key and the right button leave no line; only the left button is
    // recorded.
    recorder.keyPressed(KeyA);
    recorder.buttonPressed(MouseButton::Right);
    recorder.buttonPressed(MouseButton::Left);
    now += 40;
    recorder.buttonReleased(MouseButton::Left);
    // The left press, delay and release use 1 + 3 + 1 = 5 bytes.
    EXPECT_EQ(script, (QStringList{"10", "1 LeftKey CODE:00A1", "0 40", "2 LeftKey CODE:0021"}));
    recorder.buttonPressed(MouseButton::Left); // 5 >= 10 - 8: refused
    EXPECT_TRUE(recorder.overflowed());
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace vkm::test

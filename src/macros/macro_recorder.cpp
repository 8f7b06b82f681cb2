/*
 * Turns live key and mouse-button input into script lines while counting the stream bytes they
 * will take. start binds the recorder to a script and resets its counters. Each input goes through
 * keyEvent or buttonEvent: add the delay-mode line to an empty script, check room against the
 * Setup's capacity rules, place a delay line and then the event line, count the bytes, and call
 * checkLimit. checkLimit calls stopRequested at most once per start when the limit is reached or
 * an event did not fit. stop clears the script pointer.
 */
#include "macros/macro_recorder.h"

#include "base/hex_text.h"
#include "image/key_tables.h"
#include "macros/event_lines.h"

#include <QElapsedTimer>
#include <algorithm>
#include <array>

namespace vkm::macro {

namespace {

// The stream sizes of a delay, a key or modifier event, and a mouse-button event.
constexpr int DelayBytes = 3;
constexpr int KeyBytes = 2;
constexpr int ButtonBytes = 1;

// Keys recorded as modifier events, by virtual-key code, with their modifier value.
constexpr std::array<std::pair<int, std::uint8_t>, 5> ModifierKeys{
    {{0x11, 0x01}, {0x10, 0x02}, {0x12, 0x04}, {0x5B, 0x08}, {0x5C, 0x80}}};

// The fixed lines of the mouse buttons, in MouseButton order: press, release.
const std::array<std::pair<const char*, const char*>, 5> ButtonLines{{
    {"1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"},
    {"1 RightKey CODE:00A2", "2 RightKey CODE:0022"},
    {"1 MiddleKey CODE:00A4", "2 MiddleKey CODE:0024"},
    {"1 Forward CODE:00A8", "2 Forward CODE:0028"},
    {"1 Backward CODE:00B0", "2 Backward CODE:0030"},
}};

QString keyLine(bool press, int virtualKey)
{
    const CaptureKey& key = captureKey(virtualKey);
    const auto modifier = std::find_if(ModifierKeys.begin(), ModifierKeys.end(),
                                       [virtualKey](const auto& entry) { return entry.first == virtualKey; });
    // Modifier keys give 81 or 01 followed by the modifier value as a hex byte; virtual key 0x10
    // gives 81 with the byte for 0x02 when pressed. Other keys give 82 or 02 followed by the key's
    // usage.
    const QString code = modifier != ModifierKeys.end() ? QLatin1String(press ? "81" : "01") + hexByte(modifier->second)
                                                        : QLatin1String(press ? "82" : "02") + hexByte(key.usage);
    return QLatin1String(press ? "1 " : "2 ") + key.name + QLatin1String(" CODE:") + code;
}

qint64 steadyMilliseconds()
{
    // A single timer started on the first call and shared by every recorder using this clock. Only
    // differences between its readings are used.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

} // namespace

bool insertRecordingFits(int bytesUsed, bool noDelayAnywhere)
{
    return bytesUsed <= (noDelayAnywhere ? 241 : 238);
}

QString delayModeLine(const DelayOptions& options)
{
    switch (options.mode) {
    case DelayMode::Recorded:
        return RecordedDelaysLine;
    case DelayMode::Fixed:
        return fixedDelayLine(options.fixedDelay);
    case DelayMode::None:
        break;
    }
    // None falls through to the no-delays line.
    return NoDelaysLine;
}

// An empty clock falls back to the steady timer.
MacroRecorder::MacroRecorder(Clock clock) : clock_(clock ? std::move(clock) : Clock(steadyMilliseconds)) {}

void MacroRecorder::start(QStringList& script, const Setup& setup)
{
    script_ = &script;
    setup_ = setup;
    bytesUsed_ = setup.bytesUsed;
    // linePlaced reports at - 1, so row r sits at script index r + 1 after the delay-mode line.
    // Lines go in before that row at r + 1, or after it at r + 2.
    nextLine_ = setup.placement.row + (setup.placement.before ? 1 : 2);
    keyDowns_ = 0;
    lastKey_ = -1;
    // With no earlier event time, the first event gets no delay line.
    lastEventTime_.reset();
    overflow_ = false;
    pressOverflow_ = false;
    stopAsked_ = false;
}

void MacroRecorder::stop()
{
    script_ = nullptr;
}

void MacroRecorder::keyPressed(int virtualKey)
{
    // Counts presses since the last release; only the first of them is a FirstPress.
    ++keyDowns_;
    keyEvent(virtualKey, keyDowns_ == 1 ? KeyKind::FirstPress : KeyKind::FurtherPress);
}

void MacroRecorder::keyReleased(int virtualKey)
{
    keyDowns_ = 0;
    keyEvent(virtualKey, KeyKind::Release);
}

void MacroRecorder::buttonPressed(MouseButton button)
{
    buttonEvent(button, true);
}

void MacroRecorder::buttonReleased(MouseButton button)
{
    buttonEvent(button, false);
}

bool MacroRecorder::pressFits(int reserve) const
{
    // refuseAtReserve makes the test strict. With limit 240, reserve 5 and 235 bytes used, a press
    // is refused when it is set and allowed otherwise.
    const int room = setup_.capacity.limit - reserve;
    return setup_.capacity.refuseAtReserve ? bytesUsed_ < room : bytesUsed_ <= room;
}

bool MacroRecorder::releaseFits() const
{
    // A release needs no reserve, only room under the limit.
    return setup_.capacity.refuseAtReserve ? bytesUsed_ < setup_.capacity.limit : bytesUsed_ <= setup_.capacity.limit;
}

void MacroRecorder::keyEvent(int virtualKey, KeyKind kind)
{
    if (!recording() || !setup_.inputs.keys || virtualKey == IgnoredVirtualKey)
        return;
    // The mode line is added even when the event is then refused.
    addModeLineWhenEmpty();
    if (overflow_)
        return;
    const CapacityRules& capacity = setup_.capacity;
    const int reserve = setup_.noDelayAnywhere ? capacity.keyReserveWithoutDelays : capacity.keyReserve;
    // The same key pressed again without a release is dropped as auto-repeat. lastKey_ is updated
    // before the room checks.
    if (kind == KeyKind::FurtherPress && virtualKey == lastKey_)
        return; // auto-repeat
    if (kind == KeyKind::Release && pressOverflow_)
        return;
    lastKey_ = virtualKey;
    if (kind == KeyKind::Release) {
        if (!releaseFits()) {
            overflow_ = true;
            checkLimit();
            return;
        }
    } else if (!pressFits(reserve)) {
        // From here on overflow_ makes keyEvent and buttonEvent ignore every later event.
        overflow_ = pressOverflow_ = true;
        checkLimit();
        return;
    }
    // The delay line goes before the event line, timing the gap since the previous placed event.
    addDelayLine();
    place(keyLine(kind != KeyKind::Release, virtualKey));
    bytesUsed_ += KeyBytes;
    checkLimit();
}

void MacroRecorder::buttonEvent(MouseButton button, bool press)
{
    const auto index = static_cast<std::size_t>(button);
    if (!recording() || (setup_.inputs.buttons & (1u << index)) == 0 || (button == MouseButton::Left && ignoreLeft_))
        return;
    addModeLineWhenEmpty();
    const CapacityRules& capacity = setup_.capacity;
    const int reserve = setup_.noDelayAnywhere ? capacity.buttonReserveWithoutDelays : capacity.buttonReserve;
    if (overflow_ || !(press ? pressFits(reserve) : releaseFits())) {
        overflow_ = true;
        checkLimit();
        return;
    }
    addDelayLine();
    place(QLatin1String(press ? ButtonLines[index].first : ButtonLines[index].second));
    bytesUsed_ += ButtonBytes;
    checkLimit();
}

void MacroRecorder::addModeLineWhenEmpty()
{
    if (script_->isEmpty())
        script_->append(delayModeLine(setup_.delays));
}

void MacroRecorder::addDelayLine()
{
    const qint64 now = clock_();
    const DelayMode mode = setup_.delays.mode;
    if (mode == DelayMode::None)
        return;
    if (lastEventTime_) {
        // The gap is clamped to the 16-bit range, so 70000 ms is written as 65535. Fixed mode
        // writes fixedDelay whatever the gap was.
        const qint64 elapsed = std::clamp<qint64>(now - *lastEventTime_, 0, 0xFFFF);
        place(QStringLiteral("0 %1").arg(mode == DelayMode::Recorded ? elapsed : setup_.delays.fixedDelay));
        bytesUsed_ += DelayBytes;
    }
    // The time is stored even when no line was placed, so the first event starts the timing.
    lastEventTime_ = now;
}

void MacroRecorder::place(const QString& line)
{
    int at = int(script_->size());
    if (setup_.placement.insert)
        at = std::min(nextLine_++, at);
    script_->insert(at, line);
    if (linePlaced)
        linePlaced(at - 1);
}

void MacroRecorder::checkLimit()
{
    const int limit = setup_.capacity.limit;
    // stopOnlyPastLimit means stopping only above the limit, not when it is exactly reached.
    const bool full = setup_.capacity.stopOnlyPastLimit ? bytesUsed_ > limit : bytesUsed_ >= limit;
    if ((full || overflow_) && !stopAsked_) {
        // stopAsked_ limits the callback to once per start.
        stopAsked_ = true;
        if (stopRequested)
            stopRequested();
    }
}

} // namespace vkm::macro

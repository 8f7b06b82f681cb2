#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace vkm::macro {

enum class DelayMode { Recorded, Fixed, None };

// How delays are recorded: taken from the clock, a fixed value before every event, or none.
struct DelayOptions {
    DelayMode mode = DelayMode::Recorded;
    int fixedDelay = 50;
};

// The delay-mode line a recording starts its script with: "10", "01" + the fixed delay, or "00".
QString delayModeLine(const DelayOptions& options);

// Whether an insert recording may start on a macro of `bytesUsed` bytes (its end code not counted): there
// must be room for one key press and release, with their delays unless "No Delay" is chosen anywhere.
bool insertRecordingFits(int bytesUsed, bool noDelayAnywhere);

enum class MouseButton { Left, Right, Middle, Forward, Backward };

// The byte budget of a recording and when an event no longer fits. The macro editor's rules are the
// defaults; the fire page's recording reserves more room for a button and refuses at the reserve itself.
struct CapacityRules {
    int limit = 245;
    int keyReserve = 7; // a key press, its later release and a delay before each
    int keyReserveWithoutDelays = 4;
    int buttonReserve = 5;
    int buttonReserveWithoutDelays = 2;
    bool refuseAtReserve = false;   // a press is refused at used >= limit - reserve (else at used > ...)
    bool stopOnlyPastLimit = false; // the recording stops at used > limit (else at used >= limit)
};

// Which inputs a recording takes.
struct RecordedInputs {
    bool keys = true;
    std::uint8_t buttons = 0x1F; // bit per MouseButton
};

// Turns key and mouse-button events into event lines with their delays, within a byte budget. The input
// comes from whatever captures it (the X server's raw events, or the editor's own window); times come from
// a monotonic clock in milliseconds. The recorder works on a script it is given: a recording appends to
// it, an insert recording places lines before or after a row, advancing as it goes. When an event does not
// fit, or the budget is used up, it sets its overflow flag and asks to be stopped through `stopRequested`;
// the owner stops it as the Stop button would.
class MacroRecorder {
public:
    struct Placement {
        bool insert = false; // false: append to the script
        bool before = true;  // insert before the row (else after it)
        int row = 0;         // the row the insert is placed next to
    };

    struct Setup {
        DelayOptions delays;
        bool noDelayAnywhere = false; // "No Delay" chosen in either option set: the smaller reserves apply
        CapacityRules capacity;
        RecordedInputs inputs;
        int bytesUsed = 0; // the macro's length so far without its end code (insert recording)
        Placement placement;
    };

    using Clock = std::function<qint64()>;

    // `clock` gives milliseconds of a monotonic clock; the default is the system's steady clock.
    explicit MacroRecorder(Clock clock = {});

    // Starts recording into `script`, which must outlive the recording.
    void start(QStringList& script, const Setup& setup);
    void stop();
    bool recording() const { return script_ != nullptr; }

    // Input events. A key is given by its virtual-key code (the capture key table's numbering).
    void keyPressed(int virtualKey);
    void keyReleased(int virtualKey);
    void buttonPressed(MouseButton button);
    void buttonReleased(MouseButton button);

    // While set, left-button events are not recorded: the pointer is over the button that stops recording.
    void setIgnoreLeftButton(bool ignore) { ignoreLeft_ = ignore; }

    int bytesUsed() const { return bytesUsed_; }
    bool overflowed() const { return overflow_; }
    void clearOverflow() { overflow_ = false; }

    // Called with the row a line was placed at (for the editor to show and select it).
    std::function<void(int row)> linePlaced;
    // Called once when the budget is exhausted; the owner then stops the recording.
    std::function<void()> stopRequested;

private:
    enum class KeyKind { FirstPress, Release, FurtherPress };

    void keyEvent(int virtualKey, KeyKind kind);
    void buttonEvent(MouseButton button, bool press);
    void addModeLineWhenEmpty();
    void addDelayLine();
    void place(const QString& line);
    void checkLimit();
    bool pressFits(int reserve) const;
    bool releaseFits() const;

    Clock clock_;
    QStringList* script_ = nullptr;
    Setup setup_;
    int bytesUsed_ = 0;
    int nextLine_ = 0; // where an insert places its next line
    int keyDowns_ = 0; // key-down events since the last key-up
    int lastKey_ = -1;
    std::optional<qint64> lastEventTime_;
    bool overflow_ = false;
    bool pressOverflow_ = false;
    bool ignoreLeft_ = false;
    bool stopAsked_ = false;
};

} // namespace vkm::macro

#pragma once

#include <QHash>
#include <QString>
#include <array>

namespace vkm {

namespace pointer {
inline constexpr int StepCount = 11;
// The stored sensitivity (1..20) and double-click time (ms) of each step 1..11.
inline constexpr std::array<int, StepCount> SensitivityOfStep{1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
inline constexpr std::array<int, StepCount> DoubleClickOfStep{900, 830, 760, 690, 620, 550, 480, 410, 340, 270, 200};
inline constexpr int OneScreenPerNotch = -1; // wheel lines value

int speedStepOf(int sensitivity);
int doubleClickStepOf(int milliseconds);
int wheelStepOf(int lines);
} // namespace pointer

// The stored values by name, as strings ("MouseSensitivity", "MouseSpeed", "MouseThreshold1",
// "MouseThreshold2", "DoubleClickSpeed", "WheelScrollLines").
using PointerValues = QHash<QString, QString>;

// The desktop pointer settings the advanced page offers: speed, acceleration, double-click time and wheel
// lines, each on an 11-step bar, with the last wheel step kept while one screen per notch is on.
class PointerSettings {
public:
    int speedStep() const { return speedStep_; }
    int sensitivity() const { return pointer::SensitivityOfStep[std::size_t(speedStep_ - 1)]; }
    bool acceleration() const { return accel_ != std::array<int, 3>{0, 0, 0}; }
    const std::array<int, 3>& accelerationTriple() const { return accel_; } // speed, threshold 1, threshold 2
    int doubleClickStep() const { return doubleClickStep_; }
    int doubleClickTime() const { return pointer::DoubleClickOfStep[std::size_t(doubleClickStep_ - 1)]; }
    int wheelStep() const { return wheelStep_; }
    bool oneScreenPerNotch() const { return oneScreen_; }
    int wheelLines() const { return oneScreen_ ? pointer::OneScreenPerNotch : wheelStep_; }

    // Steps 1..11; false (nothing changed) for any other step.
    bool chooseSpeed(int step);
    bool chooseDoubleClick(int step);
    bool chooseWheel(int step); // also the step kept while one screen per notch is on
    void toggleAcceleration();  // on: 1, 6, 10; off: 0, 0, 0
    void toggleOneScreen();     // off returns to the kept wheel step

    // Reads the stored values; a missing or non-numeric value takes its default (sensitivity 20,
    // acceleration 0, double-click 480 ms, wheel 3 lines).
    void read(const PointerValues& values);
    PointerValues values() const;

private:
    int speedStep_ = 11;
    std::array<int, 3> accel_{0, 0, 0};
    int doubleClickStep_ = 7;
    int wheelStep_ = 3;
    bool oneScreen_ = false;
};

} // namespace vkm

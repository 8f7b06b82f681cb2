/*
 * Converts between the stored desktop pointer values, which are strings by name, and the 11-step
 * bar positions that PointerSettings holds. read() parses each named value with a fallback and
 * maps it to a step through the pointer:: step functions. values() maps the steps back through the
 * per-step tables and returns every value as a string, the kept wheel step included. The choose
 * functions accept only steps 1..11, which keeps the step-minus-one table lookups in range.
 */
#include "settings/pointer_settings.h"

namespace vkm {

namespace {

const QString Sensitivity = QStringLiteral("MouseSensitivity");
const std::array<QString, 3> AccelerationNames{QStringLiteral("MouseSpeed"), QStringLiteral("MouseThreshold1"),
                                               QStringLiteral("MouseThreshold2")};
const QString DoubleClick = QStringLiteral("DoubleClickSpeed");
const QString WheelLines = QStringLiteral("WheelScrollLines");
// The wheel step kept while one screen per notch is on, so that a later run can return to it.
const QString KeptWheelStep = QStringLiteral("WheelScrollLinesKept");
constexpr std::array<int, 3> AccelerationOn{1, 6, 10};

// A missing name gives an empty string, which fails toInt and so takes the fallback; spaces around
// the number are ignored.
int number(const PointerValues& values, const QString& name, int fallback)
{
    bool ok = false;
    const int value = values.value(name).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

bool isStep(int step)
{
    return step >= 1 && step <= pointer::StepCount;
}

} // namespace

int pointer::speedStepOf(int sensitivity)
{
    // A negative sensitivity or one of 20 or more lands on step 11.
    if (sensitivity < 0 || sensitivity >= 20)
        return StepCount;
    // Halving rounds down, so a sensitivity of 7 gives 7/2+1 = 4, 19 gives step 10, and 0 or 1
    // give step 1.
    return sensitivity <= 1 ? 1 : sensitivity / 2 + 1;
}

int pointer::doubleClickStepOf(int milliseconds)
{
    // The table runs down from 900 to 200 ms, and the first step whose time is at most the given
    // time wins: 500 ms skips 900..550 and stops at 480, which is step 7. Times at or below 200 ms
    // end on step 11.
    for (int step = 1; step <= StepCount; ++step)
        if (milliseconds >= DoubleClickOfStep[std::size_t(step - 1)])
            return step;
    return StepCount;
}

int pointer::wheelStepOf(int lines)
{
    // Zero lines reads as the default of 3; any value outside 1..10 other than zero gives step 11.
    if (lines == 0)
        return 3;
    return lines >= 1 && lines <= 10 ? lines : StepCount;
}

bool PointerSettings::chooseSpeed(int step)
{
    if (!isStep(step))
        return false;
    speedStep_ = step;
    return true;
}

bool PointerSettings::chooseDoubleClick(int step)
{
    if (!isStep(step))
        return false;
    doubleClickStep_ = step;
    return true;
}

bool PointerSettings::chooseWheel(int step)
{
    if (!isStep(step))
        return false;
    wheelStep_ = step;
    return true;
}

void PointerSettings::toggleAcceleration()
{
    // Any non-zero triple counts as on, so toggling a custom triple turns it off rather than to
    // the preset.
    accel_ = acceleration() ? std::array<int, 3>{0, 0, 0} : AccelerationOn;
}

void PointerSettings::toggleOneScreen()
{
    oneScreen_ = !oneScreen_;
}

void PointerSettings::read(const PointerValues& values)
{
    speedStep_ = pointer::speedStepOf(number(values, Sensitivity, 20));
    for (std::size_t i = 0; i < accel_.size(); ++i)
        accel_[i] = number(values, AccelerationNames[i], 0);
    doubleClickStep_ = pointer::doubleClickStepOf(number(values, DoubleClick, 480));
    // The wheel value is -1 when one screen per notch is on, and any other value is read as a line
    // count.
    const int lines = number(values, WheelLines, 3);
    oneScreen_ = lines == pointer::OneScreenPerNotch;
    // One screen per notch keeps the step stored with it (step 1 when none is) for when it is turned off.
    const int kept = number(values, KeptWheelStep, 1);
    wheelStep_ = oneScreen_ ? (isStep(kept) ? kept : 1) : pointer::wheelStepOf(lines);
}

PointerValues PointerSettings::values() const
{
    // The kept wheel step is always written, even while one screen per notch is off, so the next
    // read finds it.
    PointerValues values{{Sensitivity, QString::number(sensitivity())},
                         {DoubleClick, QString::number(doubleClickTime())},
                         {WheelLines, QString::number(wheelLines())},
                         {KeptWheelStep, QString::number(wheelStep_)}};
    for (std::size_t i = 0; i < accel_.size(); ++i)
        values.insert(AccelerationNames[i], QString::number(accel_[i]));
    return values;
}

} // namespace vkm

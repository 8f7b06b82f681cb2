/*
 * Runs the hidden controls' lock as a small state machine. doubleClicked either locks again or
 * counts towards the next question. codeEntered compares the entered text with two fixed codes,
 * and the engineering code is accepted only on the logo.
 */
#include "shell/access_unlock.h"

namespace vkm {
namespace {

constexpr int kDoubleClicksPerQuestion = 5;
const QString kRecordingCode = QStringLiteral("TavelinQR");
const QString kEngineeringCode = QStringLiteral("TavelinQRWBB");

} // namespace

AccessUnlock::Step AccessUnlock::doubleClicked(Place place)
{
    // While unlocked, a double-click only locks again and is not counted.
    if (unlocked_) {
        unlocked_ = false;
        if (place == Place::EngineeringLogo)
            engineeringToolsShown_ = false;
        return Step::Locked;
    }
    ++doubleClicks_;
    // The counter is never reset, so after a wrong code the question comes again after five more
    // double-clicks, at 10, 15 and so on.
    return doubleClicks_ % kDoubleClicksPerQuestion == 0 ? Step::AskForCode : Step::Counted;
}

AccessUnlock::Grant AccessUnlock::codeEntered(const QString& code, Place place)
{
    // The recording code is checked first and works in either place.
    if (code == kRecordingCode) {
        unlocked_ = true;
        return Grant::RecordingControls;
    }
    if (place == Place::EngineeringLogo && code == kEngineeringCode) {
        unlocked_ = true;
        engineeringToolsShown_ = true;
        return Grant::EngineeringTabs;
    }
    return Grant::Nothing;
}

} // namespace vkm

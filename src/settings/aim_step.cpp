/*
 * Reads and sets the AIM DPI step that AIM-class button codes carry in the three profile sections.
 * shownAimStep scans one profile's buttons and keeps the last valid step it finds. choose checks
 * the step, records it in the key-code settings and rewrites the step byte of every AIM code
 * through rewriteButtonCodes, then runs the profile commit.
 */
#include "settings/aim_step.h"

#include "image/key_code_classes.h"
#include "image/profile_commit.h"
#include "settings/dpi_levels.h"

namespace vkm {

int AimStep::shownStep(int profile) const
{
    return shownAimStep(target_.copies, profile);
}

int shownAimStep(const ImageCopies& copies, int profile)
{
    // Starting at 1 makes a profile with no AIM key show step 1. Each later AIM key overrides an
    // earlier one, so if buttons 0 and 5 carry step bytes 2 and 7, the profile shows 8.
    int step = 1;
    const ProfileSection& section = copies.profiles[std::size_t(profile)];
    for (int button = 0; button < int(image::ButtonsPerProfile); ++button) {
        const KeyCodeBytes code = buttonCodeBytes(section, button);
        // A step byte beyond the twelve steps names no step (a damaged image); the bar keeps what it has.
        if (code[0] == keyClass::Aim && code[1] < dpi::StepCount)
            step = code[1] + 1;
    }
    return step;
}

bool AimStep::anyAimKey() const
{
    for (const ProfileSection& section : target_.copies.profiles)
        for (int button = 0; button < int(image::ButtonsPerProfile); ++button)
            if (buttonCodeBytes(section, button)[0] == keyClass::Aim)
                return true;
    return false;
}

WriteResult AimStep::choose(int step)
{
    if (step < 1 || step > dpi::StepCount)
        return WriteResult::refusedWithKey(QStringLiteral("Str1000"), {QString::number(step)});
    if (!anyAimKey()) {
        // With no AIM key to carry it, the remembered step is reset to 1 rather than kept at the
        // chosen value.
        settings_.aimDpiStep = 1;
        return WriteResult::refusedWithKey(NoAimKeyMessageKey);
    }
    settings_.aimDpiStep = step;
    rewriteButtonCodes(target_.copies, [step](int, KeyCodeBytes& code) {
        if (code[0] != keyClass::Aim)
            return false;
        // The step is stored 0-based, so step 12 becomes byte 0x0B, and bytes 2 and 3 are cleared.
        code = {keyClass::Aim, static_cast<std::uint8_t>(step - 1), 0x00, 0x00};
        return true;
    });
    return sentResult(commitProfiles(target_.copies, target_.mouseMemoryType, target_.memory));
}

} // namespace vkm

#pragma once

#include "image/key_code_settings.h"
#include "settings/setting_target.h"

namespace vkm {

// Message key of "Please select a AIM Key": an AIM step was chosen while no button is an AIM key.
inline const QString NoAimKeyMessageKey = QStringLiteral("Str105");

// The AIM step shown for profile 0..2 of `copies`: that of its last AIM key (a key whose step byte is 0xFF is
// passed over), 1 when the profile has none.
int shownAimStep(const ImageCopies& copies, int profile);

// The AIM DPI step (1..12) that the AIM keys (code 05, step - 1, 00, 00) switch to. The chosen step is also
// what the key menu puts into a new AIM key (KeyCodeSettings::aimDpiStep).
class AimStep {
public:
    AimStep(const SettingTarget& target, KeyCodeSettings& settings) : target_(target), settings_(settings) {}

    // shownAimStep of the target's copies.
    int shownStep(int profile) const;
    // Whether any button of the three profiles is an AIM key.
    bool anyAimKey() const;

    // Gives every AIM key of the three profiles step `step` (1..12) and runs the profile commit. With no AIM
    // key anywhere nothing is written, the chosen step returns to 1 and the refusal carries Str105.
    // The caller rebuilds its key-code texts after a Done.
    WriteResult choose(int step);

private:
    SettingTarget target_;
    KeyCodeSettings& settings_;
};

} // namespace vkm

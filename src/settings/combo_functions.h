#pragma once

#include "image/key_code_settings.h"
#include "settings/setting_target.h"

namespace vkm {

namespace combo {
inline constexpr int ToggleCount = 8; // IB_ComboKey1..IB_ComboKey8
} // namespace combo

// The combo functions as they stand in the image: the LED-mode step on backward + right button (combo slot
// 2), the office/game switch on one held button (slot 4) or on backward/forward + right button (slot 2),
// and whether fire macro keys switch the mode as well.
struct ComboState {
    bool ledModeStep = false;
    int profileSwitch = 0; // 0 none, 1 hold middle, 2 hold DPI loop, 3 hold DPI up, 4 hold DPI down,
                           // 5 backward + right, 6 forward + right
    bool fireMacroKeysSwitch = false;
    friend bool operator==(const ComboState&, const ComboState&) = default;
};

// The combo functions that the combo slots and the buttons' masks of `copies` stand for.
ComboState comboStateOf(const ImageCopies& copies);

// The combo-enable masks as the codes show them: the middle mask becomes 0x08 when a middle key carries
// 0x08, backward and forward 0x02 when such a key carries 0x02, the three DPI keys 0x08 likewise; a mask
// with no such key stays as it is.
void takeComboMasksFromCodes(KeyCodeSettings& settings, const ImageCopies& copies);

// The masks of the combo-enable selectors written into every key of the three profiles: the six buttons'
// masks of `settings` and `fireMacroMask` for the fire macro keys, then the profile commit.
WriteResult applyComboMasks(const SettingTarget& target, const KeyCodeSettings& settings, std::uint8_t fireMacroMask);

// The main page's combo toggles (1..8 for IB_ComboKey1..IB_ComboKey8): toggle 1 the LED-mode step, 2..7 the
// six places of the office/game switch (exclusive: choosing one turns the others off, choosing the one on
// turns it off), 8 the fire macro keys. The state is read from the combo slots and the masks (byte 4) of the
// buttons' codes; a toggle writes the slots and every mask that follows from the new state, sends the whole
// Vendor section with a fresh checksum to the live configuration, then runs the profile commit.
class ComboFunctions {
public:
    // `switchOffset` is the "Profile Setting" offset carried by the switch code ("07D1F0" + offset).
    ComboFunctions(const SettingTarget& target, int switchOffset) : target_(target), switchOffset_(switchOffset) {}

    ComboState state() const;
    bool isOn(int toggle) const;

    // Toggle 1..8 with profile 0..2 shown. Ignored (nothing written) when that profile has no button the
    // function uses: backward (1, 6), middle (2), DPI loop (3), DPI up (4), DPI down (5), forward (7), a fire
    // macro key with profile 2 shown (8). The caller rebuilds its key-code texts after a Done.
    WriteResult toggle(int toggle, int shownProfile);

    // The engineering page's selectors, with no button required: the LED-mode step on or off (on takes
    // slot 2 from a switch placed there), the switch's place 0..6 (5 and 6 take slot 2 from the LED-mode
    // step), and whether the fire macro keys switch as well.
    WriteResult setLedModeStep(bool on);
    WriteResult setProfileSwitch(int place);
    WriteResult setFireMacroKeysSwitch(bool on);

private:
    WriteResult apply(const ComboState& wanted);

    SettingTarget target_;
    int switchOffset_;
};

} // namespace vkm

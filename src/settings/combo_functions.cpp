/*
 * Translates between the combo functions and two places in the image: two four-byte slots in the
 * Vendor section, and the fourth byte (the mask) of each button code in the profiles. comboStateOf
 * sorts every button by role and reads its mask against what the slots hold. The ComboFunctions
 * setters take that state and change one part of it. apply then writes the slots and every mask
 * from the new state together, sends the Vendor section to the live configuration and commits the
 * profiles. takeComboMasksFromCodes and applyComboMasks move masks between the codes and
 * KeyCodeSettings.
 */
#include "settings/combo_functions.h"

#include "device/memory_commands.h"
#include "image/profile_commit.h"
#include "image/section_checksum.h"

#include <optional>

namespace vkm {

namespace {

// What a button is to the combo functions, by its code.
enum class Role { Other, Middle, Backward, Forward, DpiLoop, DpiUp, DpiDown, FireMacro };

// These are offsets within the combo key area, slot 2 at +4 and slot 4 at +12, and slotCode reads
// four bytes at each.
constexpr std::size_t Slot2 = image::ComboKeyOffset + 4;
constexpr std::size_t Slot4 = image::ComboKeyOffset + 12;
constexpr std::uint8_t RightButtonMask = 0x02; // links a button to slot 2
constexpr std::uint8_t HoldMask = 0x08;        // links a button to slot 4
constexpr std::uint32_t LedModeStepCode = 0x0E000000;

// Sorts by class byte, then subcode. Class 01 is the mouse buttons by bit and class 09 the DPI
// keys, so 01 08 xx xx is Backward and 09 03 xx xx is Other.
Role roleOf(const KeyCodeBytes& code)
{
    if (code[0] == 0x01)
        return code[1] == 0x04   ? Role::Middle
               : code[1] == 0x08 ? Role::Backward
               : code[1] == 0x10 ? Role::Forward
                                 : Role::Other;
    if (code[0] == 0x09)
        return code[1] == 0x00   ? Role::DpiLoop
               : code[1] == 0x01 ? Role::DpiUp
               : code[1] == 0x02 ? Role::DpiDown
                                 : Role::Other;
    // Fire macro codes; 0B8F0000 turns fire macros off and is none.
    if (code[0] == 0x0B && code[1] != 0x8F)
        return Role::FireMacro;
    return Role::Other;
}

std::uint32_t codeValue(const KeyCodeBytes& code)
{
    // Packs the bytes big-endian, so slot bytes 0E 00 00 00 become 0x0E000000 and compare equal to
    // LedModeStepCode.
    return std::uint32_t{code[0]} << 24 | std::uint32_t{code[1]} << 16 | std::uint32_t{code[2]} << 8 | code[3];
}

KeyCodeBytes slotCode(const VendorSection& vendor, std::size_t at)
{
    return {vendor[at], vendor[at + 1], vendor[at + 2], vendor[at + 3]};
}

// A slot holding a switch to game mode (profile 2): class 07 whose byte 2 masked with 0x87 is 0x81.
bool switchesToGameMode(const KeyCodeBytes& code)
{
    // The switch code apply writes, 07 D1 F0 offset, passes this test because 0xD1 & 0x87 = 0x81.
    return code[0] == 0x07 && (code[1] & 0x87) == 0x81;
}

// The button each toggle needs in the shown profile.
constexpr Role ToggleRoles[combo::ToggleCount] = {Role::Backward, Role::Middle,   Role::DpiLoop, Role::DpiUp,
                                                  Role::DpiDown,  Role::Backward, Role::Forward, Role::FireMacro};

// The mask each role carries in a state.
std::uint8_t maskFor(Role role, const ComboState& state)
{
    // This is the inverse of comboStateOf's reading: only the role the state's place uses gets a
    // mask, and every other role gets 0, so stale masks are cleared. For example, place 3 gives
    // DPI-up keys 0x08 and DPI-down keys 0.
    const int place = state.profileSwitch;
    switch (role) {
    case Role::Backward:
        return state.ledModeStep || place == 5 ? RightButtonMask : 0;
    case Role::Forward:
        return place == 6 ? RightButtonMask : 0;
    case Role::Middle:
        return place == 1 ? HoldMask : 0;
    case Role::DpiLoop:
        return place == 2 ? HoldMask : 0;
    case Role::DpiUp:
        return place == 3 ? HoldMask : 0;
    case Role::DpiDown:
        return place == 4 ? HoldMask : 0;
    case Role::FireMacro:
        // Fire macro keys follow the slot the switch sits in: 0x02 for places 5 and 6 (slot 2) and
        // 0x08 for places 1..4 (slot 4). They get no mask when there is no switch or when the
        // option is off.
        if (!state.fireMacroKeysSwitch || place == 0)
            return 0;
        return place >= 5 ? RightButtonMask : HoldMask;
    case Role::Other:
        break;
    }
    return 0;
}

} // namespace

ComboState ComboFunctions::state() const
{
    return comboStateOf(target_.copies);
}

ComboState comboStateOf(const ImageCopies& copies)
{
    const VendorSection& vendor = copies.vendor;
    const KeyCodeBytes slot2 = slotCode(vendor, Slot2);
    const KeyCodeBytes slot4 = slotCode(vendor, Slot4);
    // A mask counts as a combo only when the matching slot holds a switch, so a key masked 0x08
    // while slot 4 is empty adds nothing.
    const bool slot2Switches = switchesToGameMode(slot2);
    const bool slot4Switches = switchesToGameMode(slot4);
    ComboState state;
    // Profiles 1..3 in order, buttons 1..12: a later match overrides an earlier one.
    for (int profile = 0; profile < 3; ++profile) {
        const ProfileSection& section = copies.profiles[std::size_t(profile)];
        for (int button = 0; button < int(image::ButtonsPerProfile); ++button) {
            const KeyCodeBytes code = buttonCodeBytes(section, button);
            const Role role = roleOf(code);
            const std::uint8_t mask = code[3];
            // The LED step needs both a backward key masked 0x02 and slot 2 holding exactly
            // 0E000000.
            if (role == Role::Backward && mask == RightButtonMask && codeValue(slot2) == LedModeStepCode)
                state.ledModeStep = true;
            const bool hold = mask == HoldMask && slot4Switches;
            const bool withRight = mask == RightButtonMask && slot2Switches;
            if (role == Role::Middle && hold)
                state.profileSwitch = 1;
            else if (role == Role::Backward && withRight)
                state.profileSwitch = 5;
            else if (role == Role::Forward && withRight)
                state.profileSwitch = 6;
            else if (role == Role::DpiLoop && hold)
                state.profileSwitch = 2;
            else if (role == Role::DpiUp && hold)
                state.profileSwitch = 3;
            else if (role == Role::DpiDown && hold)
                state.profileSwitch = 4;
            if (role != Role::FireMacro)
                continue;
            // Any fire macro key with mask 0 turns the option off. A masked key turns it on while
            // either slot holds a switch. With no switch, a masked key of the first profile reads
            // as off, and keys of later profiles leave the value as it stands.
            if (mask == 0)
                state.fireMacroKeysSwitch = false;
            else if (slot2Switches || slot4Switches)
                state.fireMacroKeysSwitch = true;
            else if (profile == 0)
                state.fireMacroKeysSwitch = false;
        }
    }
    return state;
}

bool ComboFunctions::isOn(int toggle) const
{
    const ComboState now = state();
    // Toggles 2..7 map to places 1..6, so toggle 4 is on when profileSwitch is 3. Toggles out of
    // range read as off.
    if (toggle == 1)
        return now.ledModeStep;
    if (toggle == combo::ToggleCount)
        return now.fireMacroKeysSwitch;
    return toggle > 1 && toggle < combo::ToggleCount && now.profileSwitch == toggle - 1;
}

WriteResult ComboFunctions::toggle(int toggle, int shownProfile)
{
    if (toggle < 1 || toggle > combo::ToggleCount)
        return WriteResult::refusedWithKey(QStringLiteral("Str1001"), {QString::number(toggle)});
    if (shownProfile < 0 || shownProfile > 2)
        return WriteResult::refusedWithKey(QStringLiteral("Str1002"), {QString::number(shownProfile + 1)});
    const Role needed = ToggleRoles[toggle - 1];
    const ProfileSection& section = target_.copies.profiles[std::size_t(shownProfile)];
    // Toggle 8 also needs the second profile (index 1) to be the shown one. The other toggles only
    // need their button to be present.
    const bool present = needed != Role::FireMacro || shownProfile == 1;
    bool found = false;
    for (int button = 0; button < int(image::ButtonsPerProfile); ++button)
        found = found || roleOf(buttonCodeBytes(section, button)) == needed;
    if (!present || !found)
        return WriteResult::ignored(
            toggle == combo::ToggleCount
                ? QStringLiteral("Fire macro keys switch the mode only from a fire macro key of profile 2.")
                : QStringLiteral("Profile %1 has no button that combo function %2 uses.")
                      .arg(shownProfile + 1)
                      .arg(toggle));

    const ComboState now = state();
    if (toggle == 1)
        return setLedModeStep(!now.ledModeStep);
    if (toggle == combo::ToggleCount)
        return setFireMacroKeysSwitch(!now.fireMacroKeysSwitch);
    // Choosing the place already on turns the switch off (0). Any other place replaces the current
    // one, so toggle 5 while place 2 is on gives place 4.
    return setProfileSwitch(now.profileSwitch == toggle - 1 ? 0 : toggle - 1);
}

WriteResult ComboFunctions::setLedModeStep(bool on)
{
    ComboState wanted = state();
    wanted.ledModeStep = on;
    // Turning the LED step on clears places 5 and 6, while places 1..4 stay as they are.
    if (on && wanted.profileSwitch >= 5)
        wanted.profileSwitch = 0; // both use slot 2
    return apply(wanted);
}

WriteResult ComboFunctions::setProfileSwitch(int place)
{
    if (place < 0 || place > 6)
        return WriteResult::refusedWithKey(QStringLiteral("Str1003"), {QString::number(place)});
    ComboState wanted = state();
    wanted.profileSwitch = place;
    // This mirrors setLedModeStep: places 5 and 6 put the switch code in slot 2, so the LED step
    // goes off.
    if (place >= 5)
        wanted.ledModeStep = false;
    return apply(wanted);
}

WriteResult ComboFunctions::setFireMacroKeysSwitch(bool on)
{
    ComboState wanted = state();
    wanted.fireMacroKeysSwitch = on;
    return apply(wanted);
}

namespace {
// The combo-enable mask a role takes, or none for the other roles.
std::optional<ComboMaskButton> maskButtonOf(Role role)
{
    switch (role) {
    case Role::Middle:
        return ComboMaskButton::Middle;
    case Role::Backward:
        return ComboMaskButton::Backward;
    case Role::Forward:
        return ComboMaskButton::Forward;
    case Role::DpiLoop:
        return ComboMaskButton::DpiLoop;
    case Role::DpiUp:
        return ComboMaskButton::DpiUp;
    case Role::DpiDown:
        return ComboMaskButton::DpiDown;
    case Role::FireMacro:
    case Role::Other:
        break;
    }
    return std::nullopt;
}
} // namespace

void takeComboMasksFromCodes(KeyCodeSettings& settings, const ImageCopies& copies)
{
    for (const ProfileSection& section : copies.profiles)
        for (int button = 0; button < int(image::ButtonsPerProfile); ++button) {
            const KeyCodeBytes code = buttonCodeBytes(section, button);
            const Role role = roleOf(code);
            // Backward and forward combine with the right button (0x02), and the others are held
            // (0x08). A key whose mask matches raises that button's setting, and a key that does
            // not match never lowers it.
            const std::uint8_t shown = role == Role::Backward || role == Role::Forward ? RightButtonMask : HoldMask;
            if (const std::optional<ComboMaskButton> mask = maskButtonOf(role); mask && code[3] == shown)
                settings.comboMask(*mask) = shown;
        }
}

WriteResult applyComboMasks(const SettingTarget& target, const KeyCodeSettings& settings, std::uint8_t fireMacroMask)
{
    // Fire macro keys take fireMacroMask and keep bytes 1 and 2. The six button roles get byte 2
    // cleared and their setting's mask. Every other code is left untouched.
    rewriteButtonCodes(target.copies, [&settings, fireMacroMask](int, KeyCodeBytes& code) {
        const Role role = roleOf(code);
        if (role == Role::FireMacro) {
            code[3] = fireMacroMask;
            return true;
        }
        const std::optional<ComboMaskButton> mask = maskButtonOf(role);
        if (!mask)
            return false;
        code[2] = 0x00; // the buttons' own codes: 01 04 00 mask and so on
        code[3] = settings.comboMask(*mask);
        return true;
    });
    return sentResult(commitProfiles(target.copies, target.mouseMemoryType, target.memory));
}

WriteResult ComboFunctions::apply(const ComboState& wanted)
{
    VendorSection& vendor = target_.copies.vendor;
    const KeyCodeBytes none{};
    // switchOffset_ is cast to one byte for the code's last byte.
    const KeyCodeBytes switchCode{0x07, 0xD1, 0xF0, static_cast<std::uint8_t>(switchOffset_)};
    const KeyCodeBytes ledStep{0x0E, 0x00, 0x00, 0x00};
    const int place = wanted.profileSwitch;
    // Slot 2 holds the LED step when it is on, else the switch code for places 5..6. Slot 4 holds
    // the switch for places 1..4. An unused slot is zeroed, so a stale code cannot still read as a
    // switch.
    const KeyCodeBytes& slot2 = wanted.ledModeStep ? ledStep : place >= 5 ? switchCode : none;
    const KeyCodeBytes& slot4 = place >= 1 && place <= 4 ? switchCode : none;
    std::copy(slot2.begin(), slot2.end(), vendor.begin() + Slot2);
    std::copy(slot4.begin(), slot4.end(), vendor.begin() + Slot4);

    rewriteButtonCodes(target_.copies, [&wanted](int, KeyCodeBytes& code) {
        const Role role = roleOf(code);
        if (role == Role::Other)
            return false;
        if (role != Role::FireMacro)
            code[2] = 0x00; // the buttons' own codes: 01 04 00 mask and so on
        code[3] = maskFor(role, wanted);
        return true;
    });
    // The checksum is recomputed after both slots change and before the section is sent, so the
    // block sent matches its checksum.
    writeSectionChecksum(vendor);
    bool sent = target_.memory.writeLiveBlock(0, vendor);
    // The profile commit runs even when the Vendor write failed. The combined flag is true only
    // when both were sent.
    sent = commitProfiles(target_.copies, target_.mouseMemoryType, target_.memory) && sent;
    return sentResult(sent);
}

} // namespace vkm

/*
 * Turns a key-menu tag into the eight-digit key function code that the menu choice stands for.
 * keyCodeOfMenuTag tries the fixed-code table first. It then tries, in turn, the buttons that
 * carry a combo mask, fire keys, profile switches, AIM and the fire macro key, taking their
 * parameters from the state's KeyCodeSettings. A tag none of these match gives an empty string.
 */
#include "image/image_state.h"
#include "image/key_code_table.h"
#include "image/key_codes.h"

namespace vkm {

namespace {

constexpr int KeyOffTag = 1007;
constexpr int FireMacroKeyTag = 1005;
constexpr int AimTag = 1000;
constexpr int FirstFireKeyTag = 2100;
constexpr int FirstProfileTag = 2300;
constexpr std::uint32_t FireMacroKeyCode = 0x1006A0FF;

struct MaskedButton {
    int tag;
    ComboMaskButton button;
    std::uint32_t codeWithoutMask;
};

// The combo mask is ORed into the zero fourth byte: DPI up with mask 0x05 gives 09010005.
constexpr MaskedButton MaskedButtons[] = {
    {902, ComboMaskButton::Middle, 0x01040000},  {903, ComboMaskButton::Backward, 0x01080000},
    {904, ComboMaskButton::Forward, 0x01100000}, {2000, ComboMaskButton::DpiLoop, 0x09000000},
    {2001, ComboMaskButton::DpiUp, 0x09010000},  {2002, ComboMaskButton::DpiDown, 0x09020000},
};

QString fireKeyCode(const FireKeySetting& fireKey)
{
    // Byte 2 is 0x10 plus repeat-1, with bit 7 added for continue. Repeat 4 with continue and
    // delay 200 gives 06 93 00 C8.
    const int repeatByte = (fireKey.repeat - 1 + (fireKey.continueTicked ? 0x90 : 0x10)) & 0xFF;
    const int delay = fireKey.delay & 0xFFFF;
    return keyCodeText({0x06, static_cast<std::uint8_t>(repeatByte), static_cast<std::uint8_t>(delay >> 8),
                        static_cast<std::uint8_t>(delay)});
}

// Colour nibble (in bits 4-7) of a profile: colours 1..10 are 0x00..0x90, the assigned colour 0xF0; every
// profile uses the assigned colour with sync LEDs, which have no colour of their own.
int colourNibble(const ImageState& state, int profileIndex)
{
    const int item = state.keyCodeSettings.profileColourItems[static_cast<std::size_t>(profileIndex)];
    if (state.ledType == QLatin1String("Sync") || item < 0 || item >= AssignedColourItem)
        return 0xF0;
    // Item 3 gives nibble 0x30.
    return item << 4;
}

QString profileSwitchCode(const ImageState& state, int profileIndex)
{
    const KeyCodeSettings& settings = state.keyCodeSettings;
    if (!settings.editingComboSlot)
        return keyCodeText({0x07, static_cast<std::uint8_t>(0x80 + profileIndex), 0x00, 0x00});
    const ProfileSwitchSetting& profile = settings.profileSwitch;
    // The offset's high bits go under the colour nibble in byte 3. Index 1, offset 0x20, colour
    // item 2 and no flags give 07812020.
    const int offset = profile.offset & 0xFFF;
    const int flags = 0x80 + profileIndex + (profile.returnToZero ? 0x40 : 0) + (profile.adjustXY ? 0x20 : 0) +
                      (profile.changeColour ? 0x10 : 0);
    return keyCodeText({0x07, static_cast<std::uint8_t>(flags),
                        static_cast<std::uint8_t>(colourNibble(state, profileIndex) + offset / 256),
                        static_cast<std::uint8_t>(offset % 256)});
}

} // namespace

QString keyCodeOfMenuTag(int tag, const ImageState& state)
{
    const KeyCodeSettings& settings = state.keyCodeSettings;
    // Tag 0 falls back to key off, giving 00000000 from the table.
    if (tag == 0)
        tag = KeyOffTag;
    if (const auto code = fixedCodeOfTag(tag))
        return keyCodeText(keyCodeBytesOf(*code));
    for (const MaskedButton& masked : MaskedButtons)
        if (masked.tag == tag)
            return keyCodeText(keyCodeBytesOf(masked.codeWithoutMask | settings.comboMask(masked.button)));
    if (tag >= FirstFireKeyTag && tag < FirstFireKeyTag + 3)
        return fireKeyCode(settings.fireKeys[static_cast<std::size_t>(tag - FirstFireKeyTag)]);
    if (tag >= FirstProfileTag && tag < FirstProfileTag + 3)
        return profileSwitchCode(state, tag - FirstProfileTag);
    if (tag == AimTag)
        return keyCodeText({0x05, static_cast<std::uint8_t>((settings.aimDpiStep - 1) & 0xFF), 0x00, 0x00});
    // The fire macro key is produced only for an I2C mouse. Otherwise the tag gives an empty
    // string.
    if (tag == FireMacroKeyTag && state.mouseMemoryType == MemoryType::I2C)
        return keyCodeText(keyCodeBytesOf(FireMacroKeyCode));
    return {};
}

} // namespace vkm

/*
 * Reads and changes the mouse's lighting. The mode byte in the User copy packs the LED type in its
 * top two bits, the smart-control LED count in bits 4..6, and the active mode in its low nibble.
 * The Vendor copy holds the offered-mode bits, breathing timings, step delay and light colours.
 * Each setter updates the copy and sends the same bytes live. chooseLedType resets the offered
 * modes and the mode byte together. Profile colours live instead in the profile switch codes of
 * buttons, which are rewritten across all profile sections and committed as a whole.
 */
#include "settings/lighting.h"

#include "device/memory_commands.h"
#include "image/key_code_classes.h"
#include "image/profile_commit.h"

#include <algorithm>

namespace vkm {

namespace {

constexpr std::uint8_t ModesOfferedOffset = 42;
constexpr std::uint8_t BreathingOffset = 48;
constexpr std::uint8_t StepDelayOffset = 56;
constexpr std::uint8_t LightColourOffset = 57;
constexpr std::uint8_t ModeByteOffset = 165;
constexpr std::size_t ModeByteInUser = ModeByteOffset - image::User.offset;

// Mode numbers each LED type allows. Bit m of byte 42 offers mode m.
constexpr int RgbModes[] = {0, 1, 2, 3, 4, 5};
constexpr int SyncModes[] = {0, 1, 2};
constexpr int SmartModes[] = {0, 1, 2, 4, 5};

// The profile (0..2) a profile switch code switches to, or -1 (other codes, and "next profile").
int switchTarget(const KeyCodeBytes& code)
{
    if (code[0] != keyClass::ProfileSwitch || code[1] == 0x00)
        return -1;
    // Only second bytes with bit 0x80 name a profile, and bits 0x78 are ignored. For example, 0x92
    // masks to 0x82, which is profile 2, while 0x05 gives a negative result and so -1.
    const int profile = (code[1] & 0x87) - 0x80;
    return profile >= 0 && profile < 3 ? profile : -1;
}

WriteResult modeNotOffered(int mode)
{
    return WriteResult::refusedWithKey(QStringLiteral("Str1014"), {QString::number(mode)});
}

} // namespace

QString lighting::typeText(LedType type)
{
    switch (type) {
    case LedType::Sync:
        return QStringLiteral("Sync");
    case LedType::SmartControl:
        return QStringLiteral("NT");
    case LedType::Rgb:
        break;
    }
    // RGB, and any value outside the three, falls through to the RGB text.
    return QStringLiteral("RGB");
}

LedType lighting::typeOfModeByte(std::uint8_t byte)
{
    const int field = byte >> 6;
    // Top two bits: 0 is RGB, 1 is sync, and 2 or 3 is smart-control. For example, byte 0xA4 is
    // smart-control.
    return field == 0 ? LedType::Rgb : field == 1 ? LedType::Sync : LedType::SmartControl;
}

std::span<const int> lighting::modesOf(LedType type)
{
    switch (type) {
    case LedType::Sync:
        return SyncModes;
    case LedType::SmartControl:
        return SmartModes;
    case LedType::Rgb:
        break;
    }
    return RgbModes;
}

bool lighting::typeOffers(LedType type, int mode)
{
    const std::span<const int> modes = modesOf(type);
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

bool lighting::hasProfileColours(LedType type)
{
    return type != LedType::Sync;
}

int lighting::modeCaptionId(LedType type, int mode)
{
    if (!typeOffers(type, mode))
        return -1;
    constexpr int FirstRgbCaption = 21; // "Off", then the RGB modes 1..5
    constexpr int SyncCaptions[] = {21, 27, 28};
    // Indexed by mode number. The -1 at mode 3 is never returned, since typeOffers rejects mode 3
    // for smart-control.
    constexpr int SmartCaptions[] = {21, 29, 30, -1, 31, 32};
    switch (type) {
    case LedType::Sync:
        return SyncCaptions[mode];
    case LedType::SmartControl:
        return SmartCaptions[mode];
    case LedType::Rgb:
        break;
    }
    // For example, RGB mode 3 gives caption 24.
    return FirstRgbCaption + mode;
}

std::uint8_t lighting::modeByte(LedType type, int ledCount, int mode)
{
    switch (type) {
    case LedType::Sync:
        return static_cast<std::uint8_t>(0x40 + mode);
    case LedType::SmartControl:
        // For example, 4 LEDs on mode 2 gives 0x80 + 48 + 2 = 0xB2.
        return static_cast<std::uint8_t>(0x80 + 16 * (ledCount - 1) + mode);
    case LedType::Rgb:
        break;
    }
    return static_cast<std::uint8_t>(mode);
}

int lighting::speedSegmentOf(int stepDelay)
{
    if (stepDelay <= 5)
        return 1;
    // Rounds up in steps of 5: delays 6..10 give segment 2 and 11 gives segment 3, capped at
    // SpeedSegments.
    return std::min((stepDelay + 4) / 5, SpeedSegments);
}

int lighting::breathingLimit(Breathing field)
{
    // LowerDelay stops at 4094, and the other breathing fields take a full 16-bit value.
    return field == Breathing::LowerDelay ? 4094 : 65535;
}

LedType Lighting::ledType() const
{
    return lighting::typeOfModeByte(target_.copies.user[ModeByteInUser]);
}

int Lighting::ledCount() const
{
    // Bits 4..6 hold count - 1, giving 1..8 LEDs. Other types always count one.
    return ledType() == LedType::SmartControl ? ((target_.copies.user[ModeByteInUser] >> 4) & 0x07) + 1 : 1;
}

int Lighting::activeMode() const
{
    // Low nibble only, so the type and count bits are left out.
    return target_.copies.user[ModeByteInUser] & 0x0F;
}

bool Lighting::isOffered(int mode) const
{
    // A mode must both belong to the type and have its bit set in byte 42.
    return lighting::typeOffers(ledType(), mode) && (target_.copies.vendor[ModesOfferedOffset] >> mode & 1);
}

int Lighting::stepDelay() const
{
    return target_.copies.vendor[StepDelayOffset];
}

int Lighting::breathing(lighting::Breathing field) const
{
    // Each breathing field is two bytes, high first, starting at byte 48, and indexed by the
    // enum's value.
    const std::size_t at = BreathingOffset + 2 * std::size_t(field);
    return target_.copies.vendor[at] << 8 | target_.copies.vendor[at + 1];
}

RgbColour Lighting::colour(int colour) const
{
    return colourAt(target_.copies.vendor, LightColourOffset + 3 * std::size_t(colour - 1));
}

int Lighting::profileColourItem(int profile) const
{
    int item = -1;
    for (const ProfileSection& section : target_.copies.profiles)
        for (int button = 0; button < int(image::ButtonsPerProfile); ++button) {
            const KeyCodeBytes code = buttonCodeBytes(section, button);
            const int nibble = code[2] >> 4;
            // Only colour nibbles 0..9 and 0xF count. The last matching button across all profiles
            // decides, and -1 means none matched.
            if (switchTarget(code) == profile && (nibble <= 9 || nibble == 0xF))
                item = nibble == 0xF ? AssignedColourItem : nibble;
        }
    return item;
}

WriteResult Lighting::writeModeByte(std::uint8_t byte)
{
    target_.copies.user[ModeByteInUser] = byte;
    return sentResult(target_.memory.writeLiveBytes(ModeByteOffset, byte, 0, 0, 1));
}

WriteResult Lighting::chooseMode(int mode)
{
    if (mode < 0 || mode >= lighting::ModeCount || !isOffered(mode))
        return modeNotOffered(mode);
    // Keeps the high nibble, which holds the type and LED count, and replaces only the mode.
    return writeModeByte(static_cast<std::uint8_t>((target_.copies.user[ModeByteInUser] & 0xF0) + mode));
}

WriteResult Lighting::setModeOffered(int mode, bool offered)
{
    if (!lighting::typeOffers(ledType(), mode))
        return modeNotOffered(mode);
    // Rebuilds byte 42 over the type's own modes, so any bit of a mode the type lacks is cleared.
    int bits = 0;
    for (const int m : lighting::modesOf(ledType()))
        if (m == mode ? offered : isOffered(m))
            bits |= 1 << m;
    const auto byte = static_cast<std::uint8_t>(bits);
    target_.copies.vendor[ModesOfferedOffset] = byte;
    bool sent = target_.memory.writeLiveBytes(ModesOfferedOffset, byte, 0, 0, 1);
    // When the active mode has just lost its offer, the type's first still-offered mode is chosen.
    // If none is offered, the mode byte is left as it is.
    if (!isOffered(activeMode()))
        for (const int m : lighting::modesOf(ledType()))
            if (isOffered(m)) {
                sent = chooseMode(m).done() && sent;
                break;
            }
    return sentResult(sent);
}

WriteResult Lighting::setLedCount(int count)
{
    if (ledType() != LedType::SmartControl)
        return WriteResult::refusedWithKey(QStringLiteral("Str1015"));
    if (count < 1 || count > lighting::MaxLedCount)
        return WriteResult::refusedWithKey(QStringLiteral("Str1016"));
    // Rebuilding with modeByte keeps the active mode while replacing the count bits.
    return writeModeByte(lighting::modeByte(LedType::SmartControl, count, activeMode()));
}

WriteResult Lighting::chooseSpeedSegment(int segment)
{
    if (segment < 1 || segment > lighting::SpeedSegments)
        return WriteResult::refusedWithKey(QStringLiteral("Str1017"));
    // Segment n sets delay 5n, which speedSegmentOf maps back to n.
    return setStepDelay(5 * segment);
}

WriteResult Lighting::setStepDelay(int value)
{
    // Clamped to one byte, so 300 is sent as 255.
    const auto byte = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    target_.copies.vendor[StepDelayOffset] = byte;
    return sentResult(target_.memory.writeLiveBytes(StepDelayOffset, byte, 0, 0, 1));
}

WriteResult Lighting::setBreathing(lighting::Breathing field, int value)
{
    const int clamped = std::clamp(value, 0, lighting::breathingLimit(field));
    // The field index times two selects its byte pair.
    const auto at = static_cast<std::uint8_t>(BreathingOffset + 2 * int(field));
    const auto high = static_cast<std::uint8_t>(clamped >> 8);
    const auto low = static_cast<std::uint8_t>(clamped);
    target_.copies.vendor[at] = high;
    target_.copies.vendor[at + 1u] = low;
    return sentResult(target_.memory.writeLiveBytes(at, high, low, 0, 2));
}

WriteResult Lighting::setColour(int colour, const RgbColour& value)
{
    if (colour < 1 || colour > lighting::ColourCount)
        return WriteResult::refusedWithKey(QStringLiteral("Str1018"), {QString::number(colour)});
    const auto at = static_cast<std::uint8_t>(LightColourOffset + 3 * (colour - 1));
    target_.copies.vendor[at] = value.red;
    target_.copies.vendor[at + 1u] = value.green;
    target_.copies.vendor[at + 2u] = value.blue;
    return sentResult(target_.memory.writeLiveBytes(at, value.red, value.green, value.blue, 3));
}

LedTypeChange Lighting::chooseLedType(LedType type)
{
    // Nothing is written when the type stays the same. The result still carries the type's text.
    if (type == ledType())
        return {WriteResult::ignored(QStringLiteral("The LEDs are already of that type.")), lighting::typeText(type)};
    std::uint8_t offered = 0;
    // Every mode of the new type is offered afresh, and the previous bits are discarded.
    for (const int mode : lighting::modesOf(type))
        offered = static_cast<std::uint8_t>(offered | 1 << mode);
    target_.copies.vendor[ModesOfferedOffset] = offered;
    bool sent = target_.memory.writeLiveBytes(ModesOfferedOffset, offered, 0, 0, 1);
    // The mode a new type starts on: RGB 5, sync 2, smart-control 4.
    const int firstMode = type == LedType::Rgb ? 5 : type == LedType::Sync ? 2 : 4;
    // ledCount() still reads the old mode byte here. A switch to smart-control from another type
    // therefore starts with one LED.
    sent = writeModeByte(lighting::modeByte(type, ledCount(), firstMode)).done() && sent;
    return {sentResult(sent), lighting::typeText(type), true};
}

WriteResult Lighting::setProfileColour(int profile, int item, KeyCodeSettings& settings)
{
    if (profile < 0 || profile > 2)
        return WriteResult::refusedWithKey(QStringLiteral("Str1019"), {QString::number(profile + 1)});
    if (item < 0 || item > AssignedColourItem)
        return WriteResult::refusedWithKey(QStringLiteral("Str1020"));
    // Sync LEDs accept only the assigned-colour item.
    if (!lighting::hasProfileColours(ledType()) && item != AssignedColourItem)
        return WriteResult::refusedWithKey(QStringLiteral("Str1021"));
    const ProfileSwitchSetting& flags = settings.profileSwitch;
    const int nibble = item == AssignedColourItem ? 0xF : item;
    // Only the low byte of the settings offset fits the code's fourth byte.
    const int offset = flags.offset & 0xFF;
    // For example, profile 1 with return-to-zero and change-colour gives 0x80 + 1 + 0x40 + 0x10 =
    // 0xD1, and item 3 puts 0x30 in the third byte.
    const KeyCodeBytes code{keyClass::ProfileSwitch,
                            static_cast<std::uint8_t>(0x80 + profile + (flags.returnToZero ? 0x40 : 0) +
                                                      (flags.adjustXY ? 0x20 : 0) + (flags.changeColour ? 0x10 : 0)),
                            static_cast<std::uint8_t>(nibble << 4), static_cast<std::uint8_t>(offset)};
    // Every button in any profile section that switches to this profile gets the whole new code,
    // so its flags and offset also follow the current settings.
    const int changed = rewriteButtonCodes(target_.copies, [&](int, KeyCodeBytes& button) {
        if (switchTarget(button) != profile)
            return false;
        button = code;
        return true;
    });
    // Without such a button the colour has nowhere to be kept, so nothing is committed and
    // profileColourItems stays unchanged.
    if (changed == 0)
        return WriteResult::ignored(QStringLiteral("No button switches to profile %1.").arg(profile + 1));
    settings.profileColourItems[std::size_t(profile)] = item;
    // All profile copies are committed in one call, and the settings record the item only after
    // the rewrite found a button.
    return sentResult(commitProfiles(target_.copies, target_.mouseMemoryType, target_.memory));
}

} // namespace vkm

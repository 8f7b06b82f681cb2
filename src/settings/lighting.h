#pragma once

#include "image/key_code_settings.h"
#include "settings/rgb_colour.h"
#include "settings/setting_target.h"

#include <span>

namespace vkm {

// The three kinds of lighting a mouse is built with; the window keeps them as the texts "RGB", "Sync", "NT".
enum class LedType { Rgb, Sync, SmartControl };

namespace lighting {
inline constexpr int ModeCount = 6;      // modes 0..5
inline constexpr int SpeedSegments = 10; // the speed bar; segment s is a step delay of 5 s
inline constexpr int ColourCount = 10;
inline constexpr int MaxLedCount = 8;

QString typeText(LedType type);
// The type a User byte 1 (image byte 165) stands for: bits 7-6 0 RGB, 1 sync, 2 or 3 smart-control.
LedType typeOfModeByte(std::uint8_t byte);
// The modes a type offers, in mode order: RGB 0..5, sync 0..2, smart-control 0, 1, 2, 4, 5.
std::span<const int> modesOf(LedType type);
bool typeOffers(LedType type, int mode);
// Whether the profiles of a type have colours of their own: RGB and smart-control LEDs do; sync LEDs keep the
// fixed colour (nibble F) in every profile switch code.
bool hasProfileColours(LedType type);
// The engineering caption (its identifier) that names a mode of a type, or -1 for a mode the type lacks.
int modeCaptionId(LedType type, int mode);
// Byte 165 for a type, LED count (1..8, smart-control only) and active mode.
std::uint8_t modeByte(LedType type, int ledCount, int mode);
// The speed bar segment (1..10) that shows a step delay: 1 up to 5, s for 5(s-1)+1..5s, 10 above 45.
int speedSegmentOf(int stepDelay);

// The breathing fields: two bytes each, high byte first, with their upper limits.
enum class Breathing { Lower, Upper, LowerDelay, UpperDelay };
int breathingLimit(Breathing field); // 65535, except 4094 for the lower delay
} // namespace lighting

// What a change of LED type asks of the caller besides its writes.
struct LedTypeChange {
    WriteResult result;
    QString typeText;             // the window's new LED type text ("RGB", "Sync", "NT")
    bool restoreDefaults = false; // then restore the built-in defaults for that type (restoreBuiltInDefaults)
};

// The main page's lighting: LED type and count and the active mode (User byte 1, image 165), the modes
// offered (Vendor byte 42), the step delay behind the speed bar (56), the breathing fields (48..55), the ten
// basic colours (57..86) and the profile colours carried by the profile switch codes. Every change goes to
// the live configuration at once; profile colours go through the profile commit.
class Lighting {
public:
    explicit Lighting(const SettingTarget& target) : target_(target) {}

    LedType ledType() const;
    int ledCount() const;           // 1..8 for smart-control, 1 otherwise
    int activeMode() const;         // bits 3-0 of byte 165
    bool isOffered(int mode) const; // offered by the type and enabled in byte 42
    int stepDelay() const;
    int speedSegment() const { return lighting::speedSegmentOf(stepDelay()); }
    int breathing(lighting::Breathing field) const;
    RgbColour colour(int colour) const; // 1..10
    // The colour item (0..9 colours 1..10, AssignedColourItem) of the last button switching to profile 0..2,
    // or -1 when no button does.
    int profileColourItem(int profile) const;

    // A mode label of the main page: byte 165 keeps its type and count bits and takes mode `mode`; refused for
    // a mode that is not offered.
    WriteResult chooseMode(int mode);
    // A mode box of the engineering page: byte 42 keeps the ticked modes the type offers. When the active mode
    // is no longer offered, the first offered mode becomes active (byte 165 after byte 42).
    WriteResult setModeOffered(int mode, bool offered);
    // Smart-control LEDs only: byte 165 with the new count (1..8).
    WriteResult setLedCount(int count);
    // Segment 1..10 of the speed bar: step delay 5 x segment into byte 56.
    WriteResult chooseSpeedSegment(int segment);
    // The step delay as typed: clamped to 0..255, byte 56.
    WriteResult setStepDelay(int value);
    // A breathing field as typed, clamped to 0..its limit, two bytes high first.
    WriteResult setBreathing(lighting::Breathing field, int value);
    // Basic colour 1..10: three bytes in one write.
    WriteResult setColour(int colour, const RgbColour& value);
    // A new LED type: every mode of the type offered (byte 42), mode 5 (RGB), 2 (sync) or 4 (smart-control)
    // active (byte 165, the LED count kept), then
    // the caller restores the built-in defaults for the type. Choosing the type already set is ignored.
    LedTypeChange chooseLedType(LedType type);
    // Profile 0..2's colour item (0..9, AssignedColourItem): every button switching to that profile gets the
    // switch code with the "Profile Setting" flags and offset of `settings` and the colour, then the profile
    // commit. Ignored when no button switches to the profile. The caller rebuilds its key-code texts.
    WriteResult setProfileColour(int profile, int item, KeyCodeSettings& settings);

private:
    WriteResult writeModeByte(std::uint8_t byte);

    SettingTarget target_;
};

} // namespace vkm

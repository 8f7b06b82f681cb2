#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace vkm {

struct ImageState;

// A key function code: four bytes, byte 1 the class, kept as eight upper-case hexadecimal digits
// ("01010000" is the left button).
using KeyCodeBytes = std::array<std::uint8_t, 4>;

// The bytes of a code text; nothing unless the text is exactly eight hexadecimal digits.
std::optional<KeyCodeBytes> parseKeyCode(QStringView code);
QString keyCodeText(const KeyCodeBytes& bytes);

// The code of a key menu entry, built with the current settings of state.keyCodeSettings, state.ledType and
// state.mouseMemoryType. Empty for a tag without a code, and for the fire macro key entry unless the mouse's
// memory type is "I2C".
QString keyCodeOfMenuTag(int tag, const ImageState& state);

// What naming needs from the macro lists, handed in by the caller so that naming does not depend on how
// they are stored.
struct OnboardMacroName {
    std::uint16_t streamAddress = 0; // image address where the macro's events start
    QString name;
};

struct KeyNameSources {
    std::span<const OnboardMacroName> onboardMacros; // the onboard macro table's entries in use, in table order
    bool fireScriptFileLoaded = false;               // a fire macro script file is loaded
    std::span<const QString> fireScriptCodes;        // its codes, script 1 first
};

// The name of a code in the language set state.setNumber, or an empty text when no rule names it.
// Naming a fire key code that matches fire key n sets that key's continue flag from the code, and naming a
// profile switch code sets that profile's colour item; both are skipped while state.programmaticChange is set.
QString keyCodeName(const QString& code, ImageState& state, const KeyNameSources& sources);

// The name of a keyboard (class 02), fire macro (class 0B) or onboard macro (class 10) code; empty for
// other classes and for class 10 unless the mouse's memory type is "I2C".
QString keyCodeDisplayText(const QString& code, const ImageState& state, const KeyNameSources& sources);

} // namespace vkm

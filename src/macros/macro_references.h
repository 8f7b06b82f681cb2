#pragma once

#include "image/button_codes.h"
#include "image/key_codes.h"
#include "macros/macro_name.h"
#include "macros/onboard_macros.h"

#include <QString>
#include <vector>

namespace vkm {

// Buttons refer to an onboard macro by its stream address; the program keeps those references right by
// the macro's name, which is unique on the mouse. Only buttons holding a macro key code take part, so a
// key whose own name happens to equal a macro's name keeps its function.

// The records in use with their stream addresses, as key naming takes them (KeyNameSources::onboardMacros).
std::vector<OnboardMacroName> onboardMacroNames(const OnboardMacros& macros);

// Points every button of the three profiles that refers to a listed macro at that macro's current
// stream address.
void repointMacroButtons(ImageState& state, const OnboardMacros& macros);

// Which buttons referred to which macro before the table changed.
struct MacroReference {
    int profile = 0;
    int button = 0;
    NameField macroName{};
};
using MacroReferences = std::vector<MacroReference>;

MacroReferences rememberMacroReferences(const KeyCodeTexts& texts, const OnboardMacros& macros);

// Re-points the remembered buttons at the record of the same name, or turns them off ("00000000") when
// the record is gone.
void restoreMacroReferences(ImageState& state, const OnboardMacros& macros, const MacroReferences& references);

// Binds record `record` (index into the mouse macro list) to `button` of `profile`. Refused (false) when
// the button is the only left button of its profile, when the record does not exist, or when the mouse's
// memory type is not I2C.
[[nodiscard]] bool bindMacroToButton(ImageState& state, const OnboardMacros& macros, int profile, int button,
                                     int record);

} // namespace vkm

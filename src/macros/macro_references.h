#pragma once

#include "image/key_codes.h"
#include "macros/macro_name.h"

#include <QString>
#include <vector>

namespace vkm {

struct AppState;

// Buttons refer to an onboard macro by its stream address; the program keeps those references right by
// the macro's name, which is unique on the mouse. Only buttons holding a macro key code take part, so a
// key whose own name happens to equal a macro's name keeps its function.

inline constexpr int ProfileCount = 3;

// The code text of `button` (0..11) of `profile` (0..2), and setting it as text and as the four bytes of
// the button in the profile section copy.
QString buttonCode(const AppState& state, int profile, int button);
void setButtonCode(AppState& state, int profile, int button, const QString& code);

// The records in use with their stream addresses, as key naming takes them (KeyNameSources::onboardMacros).
std::vector<OnboardMacroName> onboardMacroNames(const AppState& state);

// Points every button of the three profiles that refers to a listed macro at that macro's current
// stream address.
void RefreshMacroAddr(AppState& state);

// Which buttons referred to which macro before the table changed.
struct MacroReference {
    int profile = 0;
    int button = 0;
    NameField macroName{};
};
using MacroReferences = std::vector<MacroReference>;

MacroReferences InitKeysParameters(const AppState& state);

// Re-points the remembered buttons at the record of the same name, or turns them off ("00000000") when
// the record is gone.
void RefreshKeysParameters(AppState& state, const MacroReferences& references);

// Binds record `record` (index into the mouse macro list) to `button` of `profile`. Refused (false) when
// the button is the only left button of its profile, when the record does not exist, or when the mouse's
// memory type is not I2C.
bool bindMacroToButton(AppState& state, int profile, int button, int record);

} // namespace vkm

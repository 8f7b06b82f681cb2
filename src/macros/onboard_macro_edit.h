#pragma once

#include "macros/onboard_macros.h"

#include <QByteArray>
#include <QString>
#include <span>

namespace vkm {

struct ImageState;
class MemoryCommands;

// Changes of the onboard macro table. Each acts only when the mouse's memory type is I2C, goes through
// build and parse so that addresses, lengths and the list agree, and changes only PC-side copies; the
// mouse receives them with a save.

// Deletes record `index` of the mouse macro list; buttons of all three profiles that referred to the
// remaining records follow them, those that referred to the deleted one are turned off. False when
// nothing was deleted.
bool deleteOnboardMacro(ImageState& state, OnboardMacros& macros, int index);

enum class AddMacroOutcome {
    Added,
    AlreadyExists, // a record with the same name field is on the mouse: "Str106"
    TooLong,       // the records would exceed the area; everything is as before: "Str103"
    Full,          // fifteen records already: nothing happens, no message
    Unavailable,   // the mouse's memory type is not I2C
    NotSent,       // added in the editor, but the area could not be written to the mouse
};

// The language key of the message an outcome shows, or an empty text when it shows none.
QString messageKey(AddMacroOutcome outcome);

// Appends a record with this name and stream (a library slot) after the last one.
AddMacroOutcome addOnboardMacro(ImageState& state, OnboardMacros& macros, const NameField& name,
                                std::span<const std::uint8_t> stream);

// Replaces the leading bytes of the area copy with `bytes` (at most 512; a shorter run keeps the rest of
// the area) and parses it. False when the memory type is not I2C.
bool importRawMacroArea(ImageState& state, OnboardMacros& macros, const QByteArray& bytes);

} // namespace vkm

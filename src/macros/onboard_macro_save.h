#pragma once

#include "image/write_result.h"

#include "macros/onboard_macro_edit.h"

#include <QString>

namespace vkm {

struct ImageState;
class MemoryCommands;

// Saves the onboard macros: refreshes the button references, recomputes the three profile checksums,
// then (memory type I2C only) writes the 147 profile bytes at 192 and the macro area in two 256-byte runs
// at 496 and 752. False when the memory type is not I2C or a write could not be sent.
[[nodiscard]] bool saveOnboardMacros(ImageState& state, const OnboardMacros& macros, MemoryCommands& commands);

// Writes the macro area copy to the mouse in its two 256-byte runs.
[[nodiscard]] bool writeMacroArea(const MacroArea& area, MemoryCommands& commands);

// "Add to Mouse": appends a library slot's macro to the onboard table and, when it was added, saves.
AddMacroOutcome addMacroToMouse(ImageState& state, OnboardMacros& macros, const NameField& name,
                                std::span<const std::uint8_t> stream, MemoryCommands& commands);

// Raw import: replaces the area from the first 512 bytes of a file and writes it to the mouse; button
// references are left as they are. Skipped when the mouse is not I2C, refused in plain words when the file
// cannot be read.
WriteResult importRawMacroAreaFile(ImageState& state, OnboardMacros& macros, const QString& path,
                                   MemoryCommands& commands);

} // namespace vkm

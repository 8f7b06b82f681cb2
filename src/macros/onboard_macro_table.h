#pragma once

#include "macros/onboard_macros.h"

#include <QStringList>
#include <optional>

namespace vkm {

// Parses the macro area copy into the table, then rebuilds the area from it (which zeroes the tail).
// A record starts where the previous ended; a name field starting 00 00 or holding an FF in its first two
// bytes ends the list. A stream ends at its end code or at the first byte that is not an event code
// (stored as the end code); a stream with no end within 256 bytes or the area keeps its name with an
// empty stream, and the records after it are not read.
void reparseMacroArea(OnboardMacros& macros, MacroArea& area);

// Sum of the 15 record lengths.
std::size_t onboardMacrosLength(const OnboardMacros& macros);

void parseMacroArea(OnboardMacros& macros, const MacroArea& area);
// Builds the area from the table, closing the gaps of free entries, and recomputes the stream addresses and
// the total length.
void buildMacroArea(OnboardMacros& macros, MacroArea& area);

// The number of records in use and their names, in record order (the mouse macro list).
int macroCount(const OnboardMacros& macros);
QStringList macroNames(const OnboardMacros& macros);

// The index of the record whose stream starts at `streamAddress`, if any.
std::optional<int> macroAtAddress(const OnboardMacros& macros, std::uint16_t streamAddress);

// The index of the record with this name field, if any.
std::optional<int> macroNamed(const OnboardMacros& macros, const NameField& name);

// Puts a name and stream into `entry`, measuring the stream as the parse does. False when no end was
// found within the stream's 256 bytes (the entry then holds the name and an empty stream).
bool fillMacroEntry(OnboardMacroEntry& entry, const NameField& name, std::span<const std::uint8_t> stream);

} // namespace vkm

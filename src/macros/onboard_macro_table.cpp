/*
 * Converts between the raw macro area and the table of entries. parseMacroArea reads records back
 * to back from offset 0 into entries in order, stopping at the first position that cannot start a
 * record or after a stream without an end. buildMacroArea writes the records in use back
 * contiguously over a zeroed area. Both recompute the stream addresses from the record lengths.
 * Queries find records by stream address or name field among the entries in use.
 */
#include "macros/onboard_macro_table.h"

#include <algorithm>

namespace vkm {

namespace {

bool startsRecord(const MacroArea& area, std::size_t position)
{
    // A record needs its whole name field and at least one stream byte inside the area.
    if (position + MacroRecordMinLength > area.size())
        return false;
    const std::uint8_t first = area[position];
    const std::uint8_t second = area[position + 1];
    return !(first == 0x00 && second == 0x00) && first != 0xFF && second != 0xFF;
}

void assignAddresses(OnboardMacros& macros)
{
    // Free entries are skipped, so each record's stream follows the previous record by its length;
    // example: records of 20 and 35 bytes get 0x0200 and 0x0214.
    std::uint32_t address = FirstStreamAddress;
    for (OnboardMacroEntry& entry : macros.entries) {
        if (!entry.inUse())
            continue;
        entry.streamAddress = static_cast<std::uint16_t>(address);
        address += entry.length;
    }
}

} // namespace

bool fillMacroEntry(OnboardMacroEntry& entry, const NameField& name, std::span<const std::uint8_t> stream)
{
    entry.name = name;
    entry.stream.fill(0);
    // streamLength decides where the stream ends; without an end, kept falls back to 1, a stream
    // holding only the end code.
    const auto length = macro::streamLength(stream);
    const std::size_t kept = length.value_or(1);
    // kept counts the end code, so kept - 1 event bytes are copied and the end code is written
    // after them, whatever byte the source held there; example: a length of 5 copies 4 bytes and
    // gives a record length of NameFieldSize + 5.
    std::copy_n(stream.begin(), kept - 1, entry.stream.begin());
    entry.stream[kept - 1] = macro::EndCode;
    entry.length = static_cast<std::uint16_t>(NameFieldSize + kept);
    return length.has_value();
}

void parseMacroArea(OnboardMacros& macros, const MacroArea& area)
{
    // Entries are reset first, so every entry after the last record read is free; entry 0 keeps
    // FirstStreamAddress even when no record is found.
    macros.entries = {};
    macros.entries[0].streamAddress = FirstStreamAddress;
    std::size_t position = 0;
    for (OnboardMacroEntry& entry : macros.entries) {
        if (!startsRecord(area, position))
            break;
        const std::size_t streamStart = position + NameFieldSize;
        // The span runs to the end of the area; streamLength limits how far it looks.
        const std::span<const std::uint8_t> stream(area.data() + streamStart, area.size() - streamStart);
        const bool terminated = fillMacroEntry(entry, nameFieldAt(area.data() + position), stream);
        // An unterminated stream still leaves an in-use entry with an empty stream, but nothing
        // after it is read because its real length is unknown.
        if (!terminated)
            break;
        position += entry.length;
    }
    assignAddresses(macros);
}

void buildMacroArea(OnboardMacros& macros, MacroArea& area)
{
    area.fill(0);
    std::size_t total = 0;
    std::size_t position = 0;
    for (const OnboardMacroEntry& entry : macros.entries) {
        // Every entry's length is counted, including one left out below for lack of room, so
        // totalLength can exceed what the area holds.
        total += entry.length;
        // An entry that does not fit is left out whole, never truncated.
        if (!entry.inUse() || position + entry.length > area.size())
            continue;
        std::copy(entry.name.begin(), entry.name.end(), area.begin() + position);
        std::copy_n(entry.stream.begin(), entry.length - NameFieldSize, area.begin() + position + NameFieldSize);
        position += entry.length;
    }
    assignAddresses(macros);
    macros.totalLength = static_cast<std::uint16_t>(total);
}

void reparseMacroArea(OnboardMacros& macros, MacroArea& area)
{
    // Parsing first makes the entries reflect only what the bytes hold; the build then leaves
    // every byte after the last record zeroed.
    parseMacroArea(macros, area);
    buildMacroArea(macros, area);
}

std::size_t onboardMacrosLength(const OnboardMacros& macros)
{
    std::size_t total = 0;
    for (const OnboardMacroEntry& entry : macros.entries)
        total += entry.length;
    return total;
}

int macroCount(const OnboardMacros& macros)
{
    return static_cast<int>(std::count_if(macros.entries.begin(), macros.entries.end(),
                                          [](const OnboardMacroEntry& entry) { return entry.inUse(); }));
}

QStringList macroNames(const OnboardMacros& macros)
{
    QStringList names;
    for (const OnboardMacroEntry& entry : macros.entries)
        if (entry.inUse())
            names.append(decodeName(entry.name));
    return names;
}

std::optional<int> macroAtAddress(const OnboardMacros& macros, std::uint16_t streamAddress)
{
    // The result is an entry index; it equals the position in the mouse macro list only while the
    // records in use are packed from index 0.
    for (std::size_t i = 0; i < macros.entries.size(); ++i)
        if (macros.entries[i].inUse() && macros.entries[i].streamAddress == streamAddress)
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> macroNamed(const OnboardMacros& macros, const NameField& name)
{
    // The first entry in use with an equal name field is returned.
    for (std::size_t i = 0; i < macros.entries.size(); ++i)
        if (macros.entries[i].inUse() && macros.entries[i].name == name)
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace vkm

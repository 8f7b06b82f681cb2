/*
 * Edits the onboard macro table on the PC-side copies: deleting a record, appending one from a
 * stream, and overwriting the raw area. Every change ends with a parse and rebuild of the area
 * copy, so the entries, stream addresses and area bytes agree afterwards. Deletion also carries
 * button references across the change by name, while the raw import leaves them as they are.
 * messageKey maps add outcomes to the language keys of their messages.
 */
#include "macros/onboard_macro_edit.h"

#include "image/image_state.h"
#include "macros/macro_references.h"
#include "macros/onboard_macro_table.h"

#include <algorithm>

namespace vkm {

namespace {

bool mouseHoldsMacros(const ImageState& state)
{
    return state.mouseMemoryType == MemoryType::I2C;
}

} // namespace

bool deleteOnboardMacro(ImageState& state, OnboardMacros& macros, int index)
{
    if (!mouseHoldsMacros(state) || index < 0 || index >= macroCount(macros))
        return false;
    // References are taken before the entry is cleared; afterwards the surviving records'
    // addresses shift down by the freed length, and the deleted name no longer resolves, so its
    // buttons get the no-function code.
    const MacroReferences references = rememberMacroReferences(state.keyCodeTexts, macros);
    macros.entries[static_cast<std::size_t>(index)] = OnboardMacroEntry{};
    // Building closes the gap in the area; the reparse then moves the later entries down one
    // index, keeping the records in use packed from index 0.
    buildMacroArea(macros, state.copies.macroArea);
    reparseMacroArea(macros, state.copies.macroArea);
    restoreMacroReferences(state, macros, references);
    return true;
}

QString messageKey(AddMacroOutcome outcome)
{
    switch (outcome) {
    case AddMacroOutcome::AlreadyExists:
        return QStringLiteral("Str106");
    case AddMacroOutcome::TooLong:
        return QStringLiteral("Str103");
    case AddMacroOutcome::Added:
    case AddMacroOutcome::Full:
    case AddMacroOutcome::Unavailable:
    case AddMacroOutcome::NotSent:
        break;
    }
    // Outcomes that show no message return an empty string.
    return {};
}

AddMacroOutcome addOnboardMacro(ImageState& state, OnboardMacros& macros, const NameField& name,
                                std::span<const std::uint8_t> stream)
{
    // The duplicate check comes first, so a duplicate name is reported even when the memory type
    // is not I2C or the table is full.
    if (macroNamed(macros, name))
        return AddMacroOutcome::AlreadyExists;
    if (!mouseHoldsMacros(state))
        return AddMacroOutcome::Unavailable;
    const int count = macroCount(macros);
    // The new record goes into entry `count`, the first one after the packed records in use.
    if (count >= static_cast<int>(OnboardMacroSlots))
        return AddMacroOutcome::Full;

    // The backup is taken before the entry is filled, so a refusal can put the area bytes back.
    macros.backupArea = state.copies.macroArea;
    fillMacroEntry(macros.entries[static_cast<std::size_t>(count)], name, stream);
    // The sum includes the new record; example: existing records of 480 bytes plus a new one of 40
    // give 520, more than the 512-byte area, so the add is refused.
    if (onboardMacrosLength(macros) > image::MacroArea.length) {
        state.copies.macroArea = macros.backupArea;
        // The filled entry still holds the new record; reparsing the restored bytes resets the
        // entries and so drops it.
        reparseMacroArea(macros, state.copies.macroArea);
        return AddMacroOutcome::TooLong;
    }
    buildMacroArea(macros, state.copies.macroArea);
    reparseMacroArea(macros, state.copies.macroArea);
    return AddMacroOutcome::Added;
}

bool importRawMacroArea(ImageState& state, OnboardMacros& macros, const QByteArray& bytes)
{
    if (!mouseHoldsMacros(state))
        return false;
    // At most the area's size is copied; a shorter file leaves the remaining area bytes unchanged,
    // and an empty one changes nothing before the parse.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), state.copies.macroArea.size());
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), count, state.copies.macroArea.begin());
    // No references are remembered or restored, so buttons keep their old addresses even when
    // records move.
    reparseMacroArea(macros, state.copies.macroArea);
    return true;
}

} // namespace vkm

/*
 * Sends the onboard macro table and the profile sections to the mouse. saveOnboardMacros repoints
 * buttons, rewrites each profile's checksum, packs the profiles into one buffer and writes it,
 * then writes the macro area in two halves. addMacroToMouse runs the table add and saves only when
 * it succeeded; importRawMacroAreaFile reads a file into the area and writes only the area. Each
 * write is attempted even after an earlier one failed, and the results are combined at the end.
 */
#include "macros/onboard_macro_save.h"

#include "base/file_store.h"
#include "device/memory_commands.h"
#include "image/image_state.h"
#include "image/section_checksum.h"
#include "macros/macro_references.h"

#include <algorithm>

namespace vkm {

namespace {

// The size of each of the two stored writes: 256 bytes for the 512-byte area.
constexpr std::size_t AreaHalf = image::MacroArea.length / 2;

} // namespace

bool writeMacroArea(const MacroArea& area, MemoryCommands& commands)
{
    const std::span<const std::uint8_t> bytes(area);
    // Both halves go out even when the first fails, so a check of what the mouse took sees the whole area.
    const bool firstSent = commands.writeStored(image::MacroArea.offset, bytes.first(AreaHalf));
    // writeStored runs before `&&` is evaluated, so the second half is sent even after the first
    // failed.
    return commands.writeStored(image::MacroArea.offset + AreaHalf, bytes.subspan(AreaHalf)) && firstSent;
}

bool saveOnboardMacros(ImageState& state, const OnboardMacros& macros, MemoryCommands& commands)
{
    // Repointing comes first so the checksums below cover the updated button codes.
    repointMacroButtons(state, macros);
    Bytes<image::Profile1.length * 3> profiles{};
    auto out = profiles.begin();
    for (auto& section : state.copies.profiles) {
        // Checksums are rewritten even when the memory type is not I2C and nothing is sent; the
        // copies change either way.
        writeSectionChecksum(section);
        // Sections are laid back to back in profile order into a buffer sized for three sections
        // of Profile1's length.
        out = std::copy(section.begin(), section.end(), out);
    }
    if (state.mouseMemoryType != MemoryType::I2C)
        return false;
    // The area is written regardless of this result; both must succeed for true.
    const bool profilesSent = commands.writeStored(image::Profile1.offset, profiles);
    return writeMacroArea(state.copies.macroArea, commands) && profilesSent;
}

AddMacroOutcome addMacroToMouse(ImageState& state, OnboardMacros& macros, const NameField& name,
                                std::span<const std::uint8_t> stream, MemoryCommands& commands)
{
    const AddMacroOutcome outcome = addOnboardMacro(state, macros, name, stream);
    // Only an Added outcome triggers a save; a failed save turns it into NotSent while the table
    // keeps the new record.
    if (outcome == AddMacroOutcome::Added && !saveOnboardMacros(state, macros, commands))
        return AddMacroOutcome::NotSent;
    return outcome;
}

WriteResult importRawMacroAreaFile(ImageState& state, OnboardMacros& macros, const QString& path,
                                   MemoryCommands& commands)
{
    if (state.mouseMemoryType != MemoryType::I2C)
        return WriteResult::skipped();
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return WriteResult::refused(bytes.message());
    // Its result needs no check because the memory type was already found to be I2C above.
    importRawMacroArea(state, macros, *bytes);
    return sentResult(writeMacroArea(state.copies.macroArea, commands));
}

} // namespace vkm

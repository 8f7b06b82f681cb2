#include "macros/onboard_macro_save.h"

#include "device/memory_commands.h"
#include "image/app_state.h"
#include "image/section_checksum.h"
#include "macros/macro_references.h"
#include "shell/file_store.h"

#include <algorithm>

namespace vkm {

namespace {

constexpr std::size_t AreaHalf = image::MacroArea.length / 2;

} // namespace

bool writeMacroArea(const AppState& state, MemoryCommands& commands) {
    const std::span<const std::uint8_t> area(state.copies.macroArea);
    return commands.WriteStored(image::MacroArea.offset, area.first(AreaHalf)) &&
           commands.WriteStored(image::MacroArea.offset + AreaHalf, area.subspan(AreaHalf));
}

bool saveOnboardMacros(AppState& state, MemoryCommands& commands) {
    RefreshMacroAddr(state);
    Bytes<image::Profile1.length * 3> profiles{};
    auto out = profiles.begin();
    for (auto& section : state.copies.profiles) {
        writeSectionChecksum(section);
        out = std::copy(section.begin(), section.end(), out);
    }
    if (state.mouseMemoryType != MemoryType::I2C) return false;
    return commands.WriteStored(image::Profile1.offset, profiles) && writeMacroArea(state, commands);
}

AddMacroOutcome addMacroToMouse(AppState& state, const NameField& name, std::span<const std::uint8_t> stream,
                                MemoryCommands& commands) {
    const AddMacroOutcome outcome = addOnboardMacro(state, name, stream);
    if (outcome == AddMacroOutcome::Added) saveOnboardMacros(state, commands);
    return outcome;
}

bool importRawMacroAreaFile(AppState& state, const QString& path, MemoryCommands& commands, QString* error) {
    if (state.mouseMemoryType != MemoryType::I2C) return false;
    const auto bytes = readWholeFile(path, error);
    if (!bytes) return false;
    importRawMacroArea(state, *bytes);
    return writeMacroArea(state, commands);
}

} // namespace vkm

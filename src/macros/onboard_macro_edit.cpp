#include "macros/onboard_macro_edit.h"

#include "image/app_state.h"
#include "macros/macro_references.h"
#include "macros/onboard_macro_table.h"

#include <algorithm>

namespace vkm {

namespace {

bool mouseHoldsMacros(const AppState& state) {
    return state.mouseMemoryType == MemoryType::I2C;
}

} // namespace

bool deleteOnboardMacro(AppState& state, int index) {
    if (!mouseHoldsMacros(state) || index < 0 || index >= macroCount(state.onboardMacros)) return false;
    const MacroReferences references = InitKeysParameters(state);
    state.onboardMacros.entries[static_cast<std::size_t>(index)] = OnboardMacroEntry{};
    RefreshMacroMk7(state);
    ReadAndRefreshMacroMk7(state);
    RefreshKeysParameters(state, references);
    return true;
}

QString messageKey(AddMacroOutcome outcome) {
    switch (outcome) {
    case AddMacroOutcome::AlreadyExists:
        return QStringLiteral("Str106");
    case AddMacroOutcome::TooLong:
        return QStringLiteral("Str103");
    case AddMacroOutcome::Added:
    case AddMacroOutcome::Full:
    case AddMacroOutcome::Unavailable:
        break;
    }
    return {};
}

AddMacroOutcome addOnboardMacro(AppState& state, const NameField& name, std::span<const std::uint8_t> stream) {
    OnboardMacros& macros = state.onboardMacros;
    if (macroNamed(macros, name)) return AddMacroOutcome::AlreadyExists;
    if (!mouseHoldsMacros(state)) return AddMacroOutcome::Unavailable;
    const int count = macroCount(macros);
    if (count >= static_cast<int>(OnboardMacroSlots)) return AddMacroOutcome::Full;

    macros.backupArea = state.copies.macroArea;
    fillMacroEntry(macros.entries[static_cast<std::size_t>(count)], name, stream);
    if (CheckMacroLenMk7(macros) > image::MacroArea.length) {
        state.copies.macroArea = macros.backupArea;
        ReadAndRefreshMacroMk7(state);
        return AddMacroOutcome::TooLong;
    }
    RefreshMacroMk7(state);
    ReadAndRefreshMacroMk7(state);
    return AddMacroOutcome::Added;
}

bool importRawMacroArea(AppState& state, const QByteArray& bytes) {
    if (!mouseHoldsMacros(state)) return false;
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), state.copies.macroArea.size());
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), count, state.copies.macroArea.begin());
    ReadAndRefreshMacroMk7(state);
    return true;
}

} // namespace vkm

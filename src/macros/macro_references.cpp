#include "macros/macro_references.h"

#include "image/app_state.h"
#include "image/left_key_rule.h"
#include "macros/macro_key_code.h"
#include "macros/onboard_macro_table.h"

namespace vkm {

namespace {

constexpr int ButtonCount = static_cast<int>(image::ButtonsPerProfile);
const QString NoFunctionCode = QStringLiteral("00000000");

std::optional<int> referencedMacro(const AppState& state, const QString& code) {
    const auto address = macroCodeAddress(code);
    return address ? macroAtAddress(state.onboardMacros, *address) : std::nullopt;
}

} // namespace

QString buttonCode(const AppState& state, int profile, int button) {
    return state.keyCodeTexts[static_cast<std::size_t>(profile * ButtonCount + button)];
}

void setButtonCode(AppState& state, int profile, int button, const QString& code) {
    state.keyCodeTexts[static_cast<std::size_t>(profile * ButtonCount + button)] = code;
    auto& section = state.copies.profiles[static_cast<std::size_t>(profile)];
    for (int i = 0; i < 4; ++i)
        section[static_cast<std::size_t>(4 * button + i)] =
            static_cast<std::uint8_t>(code.mid(2 * i, 2).toUInt(nullptr, 16));
}

std::vector<OnboardMacroName> onboardMacroNames(const AppState& state) {
    std::vector<OnboardMacroName> names;
    for (const OnboardMacroEntry& entry : state.onboardMacros.entries)
        if (entry.inUse()) names.push_back({entry.streamAddress, decodeName(entry.name)});
    return names;
}

void RefreshMacroAddr(AppState& state) {
    RefreshKeysParameters(state, InitKeysParameters(state));
}

MacroReferences InitKeysParameters(const AppState& state) {
    MacroReferences references;
    for (int profile = 0; profile < ProfileCount; ++profile)
        for (int button = 0; button < ButtonCount; ++button)
            if (const auto record = referencedMacro(state, buttonCode(state, profile, button)))
                references.push_back(
                    {profile, button, state.onboardMacros.entries[static_cast<std::size_t>(*record)].name});
    return references;
}

void RefreshKeysParameters(AppState& state, const MacroReferences& references) {
    for (const MacroReference& reference : references) {
        const auto record = macroNamed(state.onboardMacros, reference.macroName);
        setButtonCode(state, reference.profile, reference.button,
                      record
                          ? macroKeyCode(state.onboardMacros.entries[static_cast<std::size_t>(*record)].streamAddress)
                          : NoFunctionCode);
    }
}

bool bindMacroToButton(AppState& state, int profile, int button, int record) {
    if (state.mouseMemoryType != MemoryType::I2C || record < 0 || record >= macroCount(state.onboardMacros))
        return false;
    const QString code = macroKeyCode(state.onboardMacros.entries[static_cast<std::size_t>(record)].streamAddress);
    if (removesLastLeftButton(state, profile, button, code))
        return false;
    setButtonCode(state, profile, button, code);
    return true;
}

} // namespace vkm

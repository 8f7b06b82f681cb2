/*
 * Keeps button references to onboard macros right across table changes by going from a stream
 * address to a macro name and back. rememberMacroReferences scans every button of every profile
 * and keeps only those whose code decodes to an address where a record in use starts, storing that
 * record's name. restoreMacroReferences later looks each name up again and writes the record's
 * current address, or the no-function code when the name is gone. repointMacroButtons runs both
 * against the same table, so it rewrites only buttons whose code already matches an address in it.
 */
#include "macros/macro_references.h"

#include "image/left_key_rule.h"
#include "macros/macro_key_code.h"
#include "macros/onboard_macro_table.h"

namespace vkm {

namespace {

constexpr int ProfileButtons = static_cast<int>(image::ButtonsPerProfile);
const QString NoFunctionCode = QStringLiteral("00000000");

// Empty when the code is not a macro key code or no record in use starts at its address, so a key
// whose name equals a macro's name is never looked up by name.
std::optional<int> referencedMacro(const OnboardMacros& macros, const QString& code)
{
    const auto address = macroCodeAddress(code);
    return address ? macroAtAddress(macros, *address) : std::nullopt;
}

} // namespace

std::vector<OnboardMacroName> onboardMacroNames(const OnboardMacros& macros)
{
    std::vector<OnboardMacroName> names;
    for (const OnboardMacroEntry& entry : macros.entries)
        if (entry.inUse())
            names.push_back({entry.streamAddress, decodeName(entry.name)});
    return names;
}

void repointMacroButtons(ImageState& state, const OnboardMacros& macros)
{
    restoreMacroReferences(state, macros, rememberMacroReferences(state.keyCodeTexts, macros));
}

MacroReferences rememberMacroReferences(const KeyCodeTexts& texts, const OnboardMacros& macros)
{
    MacroReferences references;
    // Buttons are visited profile by profile, and the restore applies the references in that same
    // order.
    for (int profile = 0; profile < ProfileCount; ++profile)
        for (int button = 0; button < ProfileButtons; ++button)
            if (const auto record = referencedMacro(macros, buttonCode(texts, profile, button)))
                references.push_back({profile, button, macros.entries[static_cast<std::size_t>(*record)].name});
    return references;
}

void restoreMacroReferences(ImageState& state, const OnboardMacros& macros, const MacroReferences& references)
{
    for (const MacroReference& reference : references) {
        // The lookup compares the whole name field, so a renamed record counts as gone and its
        // buttons are turned off.
        const auto record = macroNamed(macros, reference.macroName);
        setButtonCode(state, reference.profile, reference.button,
                      record ? macroKeyCode(macros.entries[static_cast<std::size_t>(*record)].streamAddress)
                             : NoFunctionCode);
    }
}

bool bindMacroToButton(ImageState& state, const OnboardMacros& macros, int profile, int button, int record)
{
    // The index is checked against the in-use count, which matches entry indices because the parse
    // fills entries from index 0 without gaps.
    if (state.mouseMemoryType != MemoryType::I2C || record < 0 || record >= macroCount(macros))
        return false;
    const QString code = macroKeyCode(macros.entries[static_cast<std::size_t>(record)].streamAddress);
    // Refused when writing this code would leave the profile without a left button, as the
    // left-key rule judges it.
    if (removesLastLeftButton(state.keyCodeTexts, profile, button, code))
        return false;
    setButtonCode(state, profile, button, code);
    return true;
}

} // namespace vkm

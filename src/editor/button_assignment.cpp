/*
 * Applies a chosen key function code to a profile's button or to a combination-key slot in the app
 * state, then commits the profiles to the mouse. Each entry point checks the target range and
 * parses the code into four bytes, refusing with a message key and 1-based numbers when either
 * fails. The left-button rule is checked before anything changes, so a refusal leaves the state
 * untouched. While writes are suppressed the state still changes but nothing is sent.
 */
#include "editor/button_assignment.h"

#include "editor/app_state.h"
#include "image/key_codes.h"
#include "image/left_key_rule.h"
#include "image/profile_commit.h"
#include "macros/macro_references.h"

#include <algorithm>

namespace vkm {

namespace {

constexpr int AssignableButtons = static_cast<int>(image::ButtonsPerProfile);
constexpr int ComboCount = static_cast<int>(image::ComboKeyCount);
// Combination-key texts follow every profile's button texts in keyCodeTexts, one per slot.
constexpr std::size_t ComboTextsStart = image::Profiles.size() * image::ButtonsPerProfile;

std::optional<KeyCodeBytes> checkedCode(const QString& code, WriteResult& refusal)
{
    const std::optional<KeyCodeBytes> bytes = parseKeyCode(code);
    if (!bytes)
        refusal = WriteResult::refusedWithKey(QStringLiteral("Str1024"), {code});
    return bytes;
}

WriteResult commitResult(AppState& state, MemoryCommands& memory, bool liveWriteSent = true)
{
    if (state.writeSuppressed)
        return WriteResult::ok();
    // The commit is called first, so it runs even when the live write before it failed; only the
    // returned result combines the two.
    return sentResult(commitProfiles(state, memory) && liveWriteSent);
}

WriteResult assignButton(AppState& state, MemoryCommands& memory, int profile, int button, const QString& code,
                         bool keepLeftButton)
{
    if (profile < 0 || profile >= ProfileCount || button < 0 || button >= AssignableButtons)
        return WriteResult::refusedWithKey(QStringLiteral("Str1025"),
                                           {QString::number(button + 1), QString::number(profile + 1)});
    WriteResult refusal;
    const std::optional<KeyCodeBytes> bytes = checkedCode(code, refusal);
    if (!bytes)
        return refusal;
    const QString text = keyCodeText(*bytes);
    if (keepLeftButton && removesLastLeftButton(state.keyCodeTexts, profile, button, text))
        return WriteResult::refusedWithKey(KeepLeftKeyMessageKey);
    setButtonCode(state, profile, button, text);
    return commitResult(state, memory);
}

} // namespace

WriteResult assignPictureViewButton(AppState& state, MemoryCommands& memory, int profile, int button,
                                    const QString& code, int modeBCheckLeftKey)
{
    return assignButton(state, memory, profile, button, code, pictureViewKeepsLeftButton(profile, modeBCheckLeftKey));
}

WriteResult assignGridButton(AppState& state, MemoryCommands& memory, int profile, int button, const QString& code)
{
    return assignButton(state, memory, profile, button, code, gridViewKeepsLeftButton(profile));
}

WriteResult assignFireScriptToGridButton(AppState& state, MemoryCommands& memory, int profile, int button, int entry)
{
    // An entry counts as unused when its code is empty or all zeros, and an out-of-range entry is
    // refused the same way.
    const bool used = entry >= 0 && entry < static_cast<int>(FireScriptCount) &&
                      !state.fireScripts.codes[static_cast<std::size_t>(entry)].isEmpty() &&
                      state.fireScripts.codes[static_cast<std::size_t>(entry)] != QLatin1String("00000000");
    if (!used)
        return WriteResult::refusedWithKey(QStringLiteral("Str1026"), {QString::number(entry + 1)});
    return assignButton(state, memory, profile, button, state.fireScripts.codes[static_cast<std::size_t>(entry)],
                        false);
}

WriteResult assignComboSlot(AppState& state, MemoryCommands& memory, int slot, const QString& code)
{
    if (slot < 0 || slot >= ComboCount)
        return WriteResult::refusedWithKey(QStringLiteral("Str1027"), {QString::number(slot + 1)});
    WriteResult refusal;
    const std::optional<KeyCodeBytes> bytes = checkedCode(code, refusal);
    if (!bytes)
        return refusal;
    const std::size_t offset = image::ComboKeyOffset + 4 * static_cast<std::size_t>(slot);
    // Slot 2, for example, takes the four Vendor bytes starting at ComboKeyOffset + 8.
    std::copy(bytes->begin(), bytes->end(), state.copies.vendor.begin() + static_cast<std::ptrdiff_t>(offset));
    state.keyCodeTexts[ComboTextsStart + static_cast<std::size_t>(slot)] = keyCodeText(*bytes);
    if (state.writeSuppressed)
        return WriteResult::ok();
    const bool quadSent = memory.writeLiveQuad(static_cast<std::uint8_t>(offset), *bytes);
    return commitResult(state, memory, quadSent);
}

} // namespace vkm

#include "base/language_table.h"
#include "image/image_state.h"
#include "image/key_code_classes.h"
#include "image/key_codes.h"
#include "image/key_tables.h"

namespace vkm {

namespace {

// Modifiers and up to two keys joined by "+" ("Ctrl+Shift+A"); a key without a name still adds its "+".
// A code that holds nothing is the user-defined entry.
QString keyboardText(const KeyCodeBytes& code, const ImageState& state)
{
    constexpr const char* Modifiers[] = {"Ctrl", "Shift", "Alt", "Win"};
    QString text;
    for (std::size_t bit = 0; bit < std::size(Modifiers); ++bit) {
        if (!(code[1] & (1u << bit)))
            continue;
        if (!text.isEmpty())
            text += u'+';
        text += QLatin1String(Modifiers[bit]);
    }
    for (const std::uint8_t usage : {code[2], code[3]}) {
        if (usage == 0)
            continue;
        text = text.isEmpty() ? UsageToKeyName(usage) : text + u'+' + UsageToKeyName(usage);
    }
    return text.isEmpty() ? languageTable(state.setNumber).text(QStringLiteral("Str205")) : text;
}

// The gun preset a fire macro code was made from, by start record and record count (byte 2 bit 4, the
// left-button option, does not matter): presets 1..5 use one record from 0..4, preset 6 one or two from 5,
// preset 7 one to three from 7.
QString presetText(const KeyCodeBytes& code, const ImageState& state)
{
    if (code[1] & 0xE0)
        return {};
    const int start = code[1] & 0x0F;
    const int count = code[2];
    int preset = 0;
    if (start <= 4 && count == 1)
        preset = start + 1;
    else if (start == 5 && (count == 1 || count == 2))
        preset = 6;
    else if (start == 7 && count >= 1 && count <= 3)
        preset = 7;
    if (preset == 0)
        return {};
    return languageTable(state.setNumber).text(QStringLiteral("Str%1").arg(599 + preset));
}

// "Fire Macro" + n of the last script whose code starts with the same three bytes.
QString scriptText(const KeyCodeBytes& code, const KeyNameSources& sources)
{
    QString text;
    for (std::size_t n = 0; n < sources.fireScriptCodes.size(); ++n) {
        const std::optional<KeyCodeBytes> script = parseKeyCode(sources.fireScriptCodes[n]);
        if (script && std::equal(code.begin(), code.begin() + 3, script->begin()))
            text = QStringLiteral("Fire Macro%1").arg(n + 1);
    }
    return text;
}

// The name of the last macro in use whose events start at the address in bytes 2-3.
QString onboardMacroText(const KeyCodeBytes& code, const KeyNameSources& sources)
{
    const std::uint16_t address = static_cast<std::uint16_t>(code[1] << 8 | code[2]);
    QString text;
    for (const OnboardMacroName& macro : sources.onboardMacros)
        if (macro.streamAddress == address)
            text = macro.name;
    return text;
}

} // namespace

QString keyCodeDisplayText(const QString& code, const ImageState& state, const KeyNameSources& sources)
{
    const std::optional<KeyCodeBytes> bytes = parseKeyCode(code);
    if (!bytes)
        return {};
    switch ((*bytes)[0]) {
    case keyClass::Keyboard:
        return keyboardText(*bytes, state);
    case keyClass::FireMacro:
        return sources.fireScriptFileLoaded ? scriptText(*bytes, sources) : presetText(*bytes, state);
    case keyClass::OnboardMacro:
        return state.mouseMemoryType == MemoryType::I2C ? onboardMacroText(*bytes, sources) : QString();
    }
    return {};
}

} // namespace vkm

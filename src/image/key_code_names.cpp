#include "base/language_table.h"
#include "image/image_state.h"
#include "image/key_code_classes.h"
#include "image/key_code_table.h"
#include "image/key_codes.h"

namespace vkm {

namespace {

// Middle, backward and forward by their button bit; the combo mask in byte 4 does not matter.
const char* mouseButtonNameKey(std::uint8_t buttonBit)
{
    switch (buttonBit) {
    case 0x04:
        return "Str212";
    case 0x08:
        return "Str213";
    case 0x10:
        return "Str214";
    }
    return nullptr;
}

const char* dpiKeyNameKey(std::uint8_t sub)
{
    constexpr const char* Keys[] = {"Str221", "Str222", "Str223"};
    return sub < std::size(Keys) ? Keys[sub] : nullptr;
}

// The first fire key whose repeat count and delay the code carries names it; the code's continue bit then
// becomes that key's continue flag.
QString fireKeyName(const KeyCodeBytes& code, ImageState& state, const LanguageTable& table)
{
    constexpr const char* Keys[] = {"Str231", "Str232", "Str233"};
    const int repeat = (code[1] & 0x0F) + 1;
    const int delay = code[2] << 8 | code[3];
    auto& fireKeys = state.keyCodeSettings.fireKeys;
    for (std::size_t n = 0; n < fireKeys.size(); ++n) {
        if (fireKeys[n].repeat != repeat || fireKeys[n].delay != delay)
            continue;
        if (!state.programmaticChange)
            fireKeys[n].continueTicked = (code[1] & 0x80) != 0;
        return table.text(QLatin1String(Keys[n]));
    }
    return {};
}

// Byte 2 masked with 0x87 selects the profile (the flags in bits 4-6 do not matter); the profile's colour
// item follows the colour nibble of byte 3. Sub 00 steps to the next profile.
QString profileSwitchName(const KeyCodeBytes& code, ImageState& state, const LanguageTable& table)
{
    constexpr const char* Keys[] = {"Str251", "Str252", "Str253"};
    if (code[1] == 0x00)
        return table.text(QStringLiteral("Str254"));
    const int profile = (code[1] & 0x87) - 0x80;
    if (profile < 0 || profile >= 3)
        return {};
    const int nibble = code[2] >> 4;
    if (!state.programmaticChange && (nibble <= 9 || nibble == 0xF))
        state.keyCodeSettings.profileColourItems[static_cast<std::size_t>(profile)] =
            nibble == 0xF ? AssignedColourItem : nibble;
    return table.text(QLatin1String(Keys[profile]));
}

} // namespace

QString keyCodeName(const QString& code, ImageState& state, const KeyNameSources& sources)
{
    const std::optional<KeyCodeBytes> bytes = parseKeyCode(code);
    if (!bytes)
        return {};
    const LanguageTable& table = languageTable(state.setNumber);
    // Codes without parameters first: none of them lies in a class that the rules below name differently.
    if (const char* key = fixedCodeNameKey(keyCodeValue(*bytes)))
        return table.text(QLatin1String(key));

    const std::uint8_t codeClass = (*bytes)[0];
    const char* key = nullptr;
    if (codeClass == keyClass::MouseButton)
        key = mouseButtonNameKey((*bytes)[1]);
    else if (codeClass == keyClass::Aim)
        key = "Str260";
    else if (codeClass == keyClass::Dpi)
        key = dpiKeyNameKey((*bytes)[1]);
    else if (codeClass == keyClass::FireKey)
        return fireKeyName(*bytes, state, table);
    else if (codeClass == keyClass::ProfileSwitch)
        return profileSwitchName(*bytes, state, table);
    return key ? table.text(QLatin1String(key)) : keyCodeDisplayText(code, state, sources);
}

} // namespace vkm

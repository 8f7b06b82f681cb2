/*
 * Carries out the buttons command: reads the mouse and lists every button's key code and name,
 * profile by profile, then the combination keys. One read fills an AppState just far enough for
 * naming (fire keys, section copies and macro area). The codes are built once as JSON, which is
 * either printed as it is or laid out as text.
 */
#include "cli/commands.h"

#include "base/language_table.h"
#include "cli/json_output.h"
#include "editor/key_name_sources.h"
#include "image/image_copies.h"
#include "image/image_key_codes.h"
#include "image/key_codes.h"
#include "macros/onboard_macro_table.h"

namespace vkm {

namespace {

// [{"number": 1, "code": "01010100", "name": "Left"}, ...]
QJsonArray codesJson(std::span<const QString> codes, AppState& state, const KeyNameSources& sources)
{
    QJsonArray list;
    int number = 1;
    for (const QString& code : codes)
        list.append(QJsonObject{{"number", number++}, {"code", code}, {"name", keyCodeName(code, state, sources)}});
    return list;
}

void printCodes(QTextStream& out, const QJsonArray& codes)
{
    // Each row is the number right-aligned in four places, then code and name, two spaces apart: "
    // 1  01010100  Left".
    for (const QJsonValue& code : codes)
        out << QStringLiteral("%1").arg(code[QLatin1String("number")].toInt(), 4) << "  "
            << code[QLatin1String("code")].toString() << "  " << code[QLatin1String("name")].toString() << "\n";
}

} // namespace

int runButtons(CliContext& context, const QStringList&)
{
    AppState state;
    state.setNumber = context.languageSet();
    DeviceImage image;
    if (!context.readImage(image))
        return 1;
    state.mouseMemoryType = context.lastCheck().mouseMemoryType;
    state.keyCodeSettings.fireKeys = imageFireKeys(image);
    splitImage(image, state.copies);
    parseMacroArea(state.onboardMacros, state.copies.macroArea);
    const KeyNameSourceLists lists(state);
    const KeyNameSources sources = lists.view();

    const LanguageTable& table = languageTable(state.setNumber);
    // The texts run profile by profile, ButtonsPerProfile each, with the combination keys last;
    // with 12 buttons per profile, profile 2 is entries 12 to 23.
    const auto codes = imageKeyCodeTexts(image);
    const std::span<const QString> all(codes);
    QJsonArray profiles;
    for (std::size_t profile = 0; profile < image::Profiles.size(); ++profile)
        profiles.append(
            QJsonObject{{"number", int(profile + 1)},
                        {"name", table.text(QStringLiteral("Str00%1").arg(profile + 4))},
                        {"buttons", codesJson(all.subspan(profile * image::ButtonsPerProfile, image::ButtonsPerProfile),
                                              state, sources)}});
    const QJsonArray comboKeys = codesJson(all.last(image::ComboKeyCount), state, sources);

    QTextStream& out = context.out();
    if (context.json()) {
        printJson(out, {{"languageSet", state.setNumber}, {"profiles", profiles}, {"comboKeys", comboKeys}});
        return 0;
    }
    for (const QJsonValue& profile : profiles) {
        out << "Profile " << profile[QLatin1String("number")].toInt() << ": "
            << profile[QLatin1String("name")].toString() << "\n";
        printCodes(out, profile[QLatin1String("buttons")].toArray());
    }
    out << "Combination keys:\n";
    printCodes(out, comboKeys);
    return 0;
}

} // namespace vkm

#include "cli/commands.h"

#include "image/image_copies.h"
#include "image/image_key_codes.h"
#include "image/key_codes.h"
#include "editor/key_name_sources.h"
#include "macros/onboard_macro_table.h"
#include "base/language_table.h"


namespace vkm {

namespace {

// The language set: "--set N" after the command, else the one given before it.
bool parseButtonsArgs(const QStringList& args, int defaultSet, int& set)
{
    set = defaultSet;
    if (args.isEmpty())
        return true;
    if (args.size() != 2 || args[0] != QLatin1String("--set"))
        return false;
    bool ok = false;
    set = args[1].toInt(&ok);
    return ok && set >= 1 && set <= LanguageSetCount;
}

void printCodes(QTextStream& out, std::span<const QString> codes, AppState& state, const KeyNameSources& sources)
{
    int number = 1;
    for (const QString& code : codes)
        out << QStringLiteral("%1").arg(number++, 4) << "  " << code << "  " << KeyCodeToName(code, state, sources)
            << "\n";
}

} // namespace

int runButtons(CliContext& context, const QStringList& args)
{
    AppState state;
    if (!parseButtonsArgs(args, context.languageSet(), state.setNumber))
        return 2;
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
    const auto codes = imageKeyCodeTexts(image);
    const std::span<const QString> all(codes);
    QTextStream& out = context.out();
    for (std::size_t profile = 0; profile < image::Profiles.size(); ++profile) {
        out << "Profile " << profile + 1 << ": " << table.text(QStringLiteral("Str00%1").arg(profile + 4)) << "\n";
        printCodes(out, all.subspan(profile * image::ButtonsPerProfile, image::ButtonsPerProfile), state, sources);
    }
    out << "Combination keys:\n";
    printCodes(out, all.last(image::ComboKeyCount), state, sources);
    return 0;
}

} // namespace vkm

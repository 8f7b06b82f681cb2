/*
 * Shows the mouse's DPI levels and AIM step, or changes one setting: the number of levels in use,
 * the current level, a level's DPI value or colour, or the AIM step. runDpi checks the argument
 * count and parses every argument before reading the editor state, so bad input exits with status
 * 2 without reading the mouse. After a successful write, printLevels shows the levels again.
 */
#include "cli/cli_editor.h"
#include "cli/commands.h"
#include "cli/json_output.h"

#include "settings/aim_step.h"
#include "settings/dpi_levels.h"

namespace vkm {

namespace {

void printLevels(CliContext& context, AppState& state)
{
    const SettingTarget target = settingTarget(context, state);
    const DpiLevels levels(target);
    // The low nibble of user[0] selects the profile. Only 0..2 are passed to the AIM step; any
    // higher value falls back to 0.
    const int profile = state.copies.user[0] & 0x0F;
    const int aim = AimStep(target, state.keyCodeSettings).shownStep(profile <= 2 ? profile : 0);
    if (context.json()) {
        QJsonArray list;
        for (int level = 1; level <= dpi::MaxLevels; ++level) {
            const std::optional<int> value = levels.value(level);
            list.append(QJsonObject{{"number", level},
                                    {"dpi", value ? QJsonValue(*value) : QJsonValue()},
                                    {"colour", colourText(levels.colour(level))},
                                    {"inUse", levels.isEnabled(level)}});
        }
        // The AIM step is 1-based within dpi::Values, so step 1 shows Values[0].
        printJson(context.out(), {{"levelsInUse", levels.levelCount()},
                                  {"currentLevel", levels.currentLevel()},
                                  {"levels", list},
                                  {"aimStep", aim},
                                  {"aimDpi", dpi::Values[std::size_t(aim - 1)]}});
        return;
    }
    QTextStream& out = context.out();
    out << "Levels in use: " << levels.levelCount() << ", current level: " << levels.currentLevel() << "\n";
    for (int level = 1; level <= dpi::MaxLevels; ++level) {
        const std::optional<int> value = levels.value(level);
        out << "Level " << level << ": " << (value ? QString::number(*value) : QStringLiteral("-")) << " DPI, colour "
            << colourText(levels.colour(level)) << (levels.isEnabled(level) ? "" : "  (not in use)") << "\n";
    }
    out << "AIM step: " << aim << " (" << dpi::Values[std::size_t(aim - 1)] << " DPI)\n";
}

// A DPI number the mouse offers, else a message naming the values and false.
bool parseDpi(CliContext& context, const QString& text, int& index)
{
    bool ok = false;
    // Both the number and the table lookup must succeed. Text that is not a number fails even if
    // toInt's result of 0 were in the table. index receives what valueIndexOf returns.
    const std::optional<int> found = dpi::valueIndexOf(text.toInt(&ok));
    if (ok && found) {
        index = *found;
        return true;
    }
    QStringList values;
    for (const int value : dpi::Values)
        values << QString::number(value);
    context.err() << "\"" << text << "\" is not a DPI value of this mouse: " << values.join(QStringLiteral(", "))
                  << "\n";
    return false;
}

} // namespace

int runDpi(CliContext& context, const QStringList& args)
{
    const QString verb = args.value(0);
    // "value" and "colour" take three arguments, such as "value 2 800". Every other verb takes
    // two, such as "aim 800". No verb takes no arguments and only prints.
    const int wanted = verb == QLatin1String("value") || verb == QLatin1String("colour") ? 3 : args.isEmpty() ? 0 : 2;
    if (args.size() != wanted)
        return 2;
    int level = 0;
    int index = 0;
    std::optional<RgbColour> colour;
    // These four verbs name a level in args[1], which must be 1..MaxLevels.
    if (verb == QLatin1String("levels") || verb == QLatin1String("current") || verb == QLatin1String("value") ||
        verb == QLatin1String("colour")) {
        if (!parseNumberArgument(context, args[1], 1, dpi::MaxLevels, level))
            return 2;
    } else if (verb == QLatin1String("aim")) {
        if (!parseDpi(context, args[1], index))
            return 2;
    } else if (!verb.isEmpty()) {
        // An unknown verb is a usage error.
        return 2;
    }
    if (verb == QLatin1String("value") && !parseDpi(context, args[2], index))
        return 2;
    // A colour that parseColourText rejects exits with status 2.
    if (verb == QLatin1String("colour") && !(colour = parseColourText(args[2])))
        return 2;

    AppState state;
    if (!readEditorState(context, state))
        return 1;
    const SettingTarget target = settingTarget(context, state);
    DpiLevels levels(target);
    WriteResult result;
    if (verb.isEmpty()) {
        printLevels(context, state);
        return 0;
    } else if (verb == QLatin1String("levels")) {
        // setLevelCount returns more than a WriteResult; only its result is reported.
        result = levels.setLevelCount(level).result;
    } else if (verb == QLatin1String("current")) {
        result = levels.setCurrentLevel(level);
    } else if (verb == QLatin1String("value")) {
        result = levels.setValueIndex(level, index);
    } else if (verb == QLatin1String("colour")) {
        result = levels.setColour(level, *colour);
    } else {
        // The only verb left here is "aim". choose takes a 1-based step, so the parsed index is
        // passed plus one.
        result = AimStep(target, state.keyCodeSettings).choose(index + 1);
    }
    // A failed write stops before the reprint.
    if (const int status = reportResult(context, result))
        return status;
    printLevels(context, state);
    return 0;
}

} // namespace vkm

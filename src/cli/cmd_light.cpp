/*
 * Implements the light command. It reads the mouse's lighting through the editor, optionally
 * changes one setting, and prints the whole lighting state as text or JSON. wordsOf fixes how many
 * words each verb takes, and every argument is parsed before the mouse is read. The only exception
 * is a mode name, which depends on the mouse's LED type and is resolved afterwards. Each Lighting
 * setter returns a WriteResult that reportResult turns into the exit status. A type change goes
 * through changeLedType instead, which restarts the mouse and reconnects to it. With no words, the
 * lighting is only printed.
 */
#include "cli/cli_editor.h"
#include "cli/commands.h"
#include "cli/json_output.h"

#include "editor/led_type_change.h"
#include "settings/lighting.h"
#include "shell/engineering_captions.h"

#include <limits>

namespace vkm {

namespace {

QString modeName(LedType type, int mode)
{
    // Captions are always taken in English, whatever language set is chosen, so mode names are
    // printed and matched in English.
    return engineeringCaption(lighting::modeCaptionId(type, mode), EngineeringCaptionsEnglish);
}

QString squeezed(const QString& text)
{
    // "Sync Breath", "sync-breath" and "SyncBreath" all become "syncbreath", so they match the
    // same caption.
    return text.toLower().remove(u' ').remove(u'-');
}

// A mode of the type by number or by name ("sync breath", "SyncBreath"), or -1.
int parseMode(const QString& text, LedType type)
{
    int mode = -1;
    // A number from 0 to ModeCount - 1 is returned without checking it against modesOf(type). Only
    // names are limited to the modes of the given type.
    if (parseInt(text, 0, lighting::ModeCount - 1, mode))
        return mode;
    for (const int offered : lighting::modesOf(type))
        if (squeezed(modeName(type, offered)) == squeezed(text))
            return offered;
    return -1;
}

// A profile colour item: 1..10 are the colours (items 0..9), "fixed" the assigned colour.
bool parseColourItem(const QString& text, int& item)
{
    if (text.compare(QLatin1String("fixed"), Qt::CaseInsensitive) == 0) {
        item = AssignedColourItem;
        return true;
    }
    if (!parseInt(text, 1, lighting::ColourCount, item))
        return false;
    // Colours are numbered from 1 for the user but stored as items from 0, so "3" becomes item 2.
    // "fixed" is matched in any letter case.
    --item;
    return true;
}

QString colourItemText(int item)
{
    // A negative item is printed as "-".
    if (item < 0)
        return QStringLiteral("-");
    return item == AssignedColourItem ? QStringLiteral("fixed") : QStringLiteral("colour %1").arg(item + 1);
}

void printLightingJson(CliContext& context, const Lighting& lighting)
{
    const LedType type = lighting.ledType();
    QJsonArray offered;
    // Only modes that both belong to this LED type and are offered by the current lighting are
    // listed.
    for (const int mode : lighting::modesOf(type))
        if (lighting.isOffered(mode))
            offered.append(QJsonObject{{"number", mode}, {"name", modeName(type, mode)}});
    QJsonArray colours;
    for (int colour = 1; colour <= lighting::ColourCount; ++colour)
        colours.append(QJsonObject{{"number", colour}, {"colour", colourText(lighting.colour(colour))}});
    QJsonArray profiles;
    for (int profile = 0; profile < 3; ++profile)
        profiles.append(
            QJsonObject{{"number", profile + 1}, {"colour", colourItemText(lighting.profileColourItem(profile))}});
    printJson(
        context.out(),
        {{"ledType", lighting::typeText(type)},
         {"ledCount", lighting.ledCount()},
         {"mode", QJsonObject{{"number", lighting.activeMode()}, {"name", modeName(type, lighting.activeMode())}}},
         {"modesOffered", offered},
         {"speed", lighting.speedSegment()},
         {"stepTime", lighting.stepDelay()},
         {"colours", colours},
         {"breathing", QJsonObject{{"lower", lighting.breathing(lighting::Breathing::Lower)},
                                   {"upper", lighting.breathing(lighting::Breathing::Upper)},
                                   {"lowerDelay", lighting.breathing(lighting::Breathing::LowerDelay)},
                                   {"upperDelay", lighting.breathing(lighting::Breathing::UpperDelay)}}},
         {"profileColours", profiles}});
}

void printLighting(CliContext& context, const Lighting& lighting)
{
    if (context.json())
        return printLightingJson(context, lighting);
    QTextStream& out = context.out();
    const LedType type = lighting.ledType();
    out << "LED type: " << lighting::typeText(type) << ", LEDs: " << lighting.ledCount() << "\n";
    out << "Mode: " << lighting.activeMode() << " " << modeName(type, lighting.activeMode()) << "\n";
    QStringList offered;
    for (const int mode : lighting::modesOf(type))
        if (lighting.isOffered(mode))
            offered << QStringLiteral("%1 %2").arg(mode).arg(modeName(type, mode));
    out << "Modes offered: " << offered.join(QStringLiteral(", ")) << "\n";
    // The speed is shown as a segment out of SpeedSegments, with the raw step delay in brackets.
    out << "Speed: " << lighting.speedSegment() << " of " << lighting::SpeedSegments << " (step time "
        << lighting.stepDelay() << ")\n";
    for (int colour = 1; colour <= lighting::ColourCount; ++colour)
        out << "Colour " << colour << ": " << colourText(lighting.colour(colour)) << "\n";
    out << "Breathing: lower " << lighting.breathing(lighting::Breathing::Lower) << ", upper "
        << lighting.breathing(lighting::Breathing::Upper) << ", lower delay "
        << lighting.breathing(lighting::Breathing::LowerDelay) << ", upper delay "
        << lighting.breathing(lighting::Breathing::UpperDelay) << "\n";
    for (int profile = 0; profile < 3; ++profile)
        out << "Profile " << profile + 1 << " colour: " << colourItemText(lighting.profileColourItem(profile)) << "\n";
}

// The LED type by its window text ("RGB", "Sync", "NT") or "smart".
std::optional<LedType> parseLedType(const QString& text)
{
    // Each type's window text is compared regardless of letter case. "smart" is an extra name that
    // is accepted only for SmartControl.
    for (const LedType type : {LedType::Rgb, LedType::Sync, LedType::SmartControl})
        if (text.compare(lighting::typeText(type), Qt::CaseInsensitive) == 0)
            return type;
    if (text.compare(QLatin1String("smart"), Qt::CaseInsensitive) == 0)
        return LedType::SmartControl;
    return std::nullopt;
}

struct BreathingName {
    const char* name;
    lighting::Breathing field;
};
constexpr BreathingName BreathingNames[] = {{"lower", lighting::Breathing::Lower},
                                            {"upper", lighting::Breathing::Upper},
                                            {"lower-delay", lighting::Breathing::LowerDelay},
                                            {"upper-delay", lighting::Breathing::UpperDelay}};

std::optional<lighting::Breathing> parseBreathing(const QString& text)
{
    for (const BreathingName& entry : BreathingNames)
        if (text == QLatin1String(entry.name))
            return entry.field;
    return std::nullopt;
}

// The verbs and how many words each takes after "light".
int wordsOf(const QString& verb)
{
    const struct {
        const char* verb;
        int words;
    } verbs[] = {{"mode", 2}, {"speed", 2}, {"colour", 3},   {"profile-colour", 3},
                 {"type", 2}, {"leds", 2},  {"breathing", 3}};
    // An empty verb gives 0, which matches an empty argument list, so a bare "light" passes and
    // only prints. An unknown verb gives -1, which no size equals, so it exits with 2.
    if (verb.isEmpty())
        return 0;
    for (const auto& entry : verbs)
        if (verb == QLatin1String(entry.verb))
            return entry.words;
    return -1;
}

// A new LED type: the type's first mode live, then the built-in defaults for it and the restart.
int changeType(CliContext& context, AppState& state, LedType type)
{
    bool back = true;
    const WriteResult result =
        changeLedType(state, context.memory(), type, {{}, [&context, &back] { back = context.connectMouse(); }});
    if (const int status = reportResult(context, result))
        return status;
    // The write itself succeeded here, so a mouse that did not reconnect is reported separately
    // with exit status 1.
    if (!back) {
        context.err() << "The change was written, but the mouse did not come back after its restart.\n";
        return 1;
    }
    return 0;
}

} // namespace

int runLight(CliContext& context, const QStringList& args)
{
    const QString verb = args.value(0);
    if (wordsOf(verb) != args.size())
        return 2;
    int number = 0;
    int item = 0;
    std::optional<RgbColour> colour;
    std::optional<LedType> type;
    std::optional<lighting::Breathing> field;
    // Each verb's words are parsed before the mouse is read, so a typo exits with 2 at once.
    // "mode" is missing here because its name can only be matched once the LED type is known.
    if ((verb == QLatin1String("speed") &&
         !parseNumberArgument(context, args[1], 1, lighting::SpeedSegments, number)) ||
        (verb == QLatin1String("colour") && (!parseNumberArgument(context, args[1], 1, lighting::ColourCount, number) ||
                                             !(colour = parseColourText(args[2])))) ||
        (verb == QLatin1String("profile-colour") &&
         (!parseNumberArgument(context, args[1], 1, 3, number) || !parseColourItem(args[2], item))) ||
        (verb == QLatin1String("type") && !(type = parseLedType(args[1]))) ||
        (verb == QLatin1String("leds") && !parseNumberArgument(context, args[1], 1, lighting::MaxLedCount, number)) ||
        (verb == QLatin1String("breathing") &&
         (!(field = parseBreathing(args[1])) || !parseInt(args[2], 0, std::numeric_limits<int>::max(), number))))
        return 2;

    AppState state;
    if (!readEditorState(context, state))
        return 1;
    Lighting lighting(settingTarget(context, state));
    WriteResult result;
    if (verb == QLatin1String("mode")) {
        // The mode is resolved against the LED type that was read from the mouse.
        const int mode = parseMode(args[1], lighting.ledType());
        if (mode < 0) {
            context.err() << "\"" << args[1] << "\" is not a lighting mode of "
                          << lighting::typeText(lighting.ledType()) << " LEDs.\n";
            return 2;
        }
        result = lighting.chooseMode(mode);
    } else if (verb == QLatin1String("speed")) {
        result = lighting.chooseSpeedSegment(number);
    } else if (verb == QLatin1String("colour")) {
        result = lighting.setColour(number, *colour);
    } else if (verb == QLatin1String("profile-colour")) {
        // This is refused before anything is written when the current LED type has no profile
        // colours.
        if (!lighting::hasProfileColours(lighting.ledType())) {
            context.err() << lighting::typeText(lighting.ledType()) << " LEDs have no profile colours.\n";
            return 2;
        }
        // The profile is passed zero-based. The key code settings go along with it.
        result = lighting.setProfileColour(number - 1, item, state.keyCodeSettings);
    } else if (verb == QLatin1String("leds")) {
        result = lighting.setLedCount(number);
    } else if (verb == QLatin1String("breathing")) {
        result = lighting.setBreathing(*field, number);
    } else if (verb == QLatin1String("type")) {
        // changeType reports its own result and the reconnect. A nonzero status ends the command;
        // otherwise the lighting is printed.
        if (const int status = changeType(context, state, *type))
            return status;
    }
    if (const int status = reportResult(context, result))
        return status;
    printLighting(context, lighting);
    return 0;
}

} // namespace vkm

#include "cli/cli_editor.h"
#include "cli/commands.h"

#include "settings/lighting.h"
#include "shell/engineering_captions.h"

namespace vkm {

namespace {

QString modeName(LedType type, int mode)
{
    return engineeringCaption(lighting::modeCaptionId(type, mode), EngineeringCaptionsEnglish);
}

QString squeezed(const QString& text)
{
    return text.toLower().remove(u' ').remove(u'-');
}

// A mode of the type by number or by name ("sync breath", "SyncBreath"), or -1.
int parseMode(const QString& text, LedType type)
{
    int mode = -1;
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
    --item;
    return true;
}

QString colourItemText(int item)
{
    if (item < 0)
        return QStringLiteral("-");
    return item == AssignedColourItem ? QStringLiteral("fixed") : QStringLiteral("colour %1").arg(item + 1);
}

void printLighting(CliContext& context, const Lighting& lighting)
{
    QTextStream& out = context.out();
    const LedType type = lighting.ledType();
    out << "LED type: " << lighting::typeText(type) << ", LEDs: " << lighting.ledCount() << "\n";
    out << "Mode: " << lighting.activeMode() << " " << modeName(type, lighting.activeMode()) << "\n";
    QStringList offered;
    for (const int mode : lighting::modesOf(type))
        if (lighting.isOffered(mode))
            offered << QStringLiteral("%1 %2").arg(mode).arg(modeName(type, mode));
    out << "Modes offered: " << offered.join(QStringLiteral(", ")) << "\n";
    out << "Speed: " << lighting.speedSegment() << " of " << lighting::SpeedSegments << " (step time "
        << lighting.stepDelay() << ")\n";
    for (int colour = 1; colour <= lighting::ColourCount; ++colour)
        out << "Colour " << colour << ": " << colourText(lighting.colour(colour)) << "\n";
    for (int profile = 0; profile < 3; ++profile)
        out << "Profile " << profile + 1 << " colour: " << colourItemText(lighting.profileColourItem(profile)) << "\n";
}

} // namespace

int runLight(CliContext& context, const QStringList& args)
{
    const QString verb = args.value(0);
    const int wanted = verb.isEmpty()                                                                 ? 0
                       : (verb == QLatin1String("colour") || verb == QLatin1String("profile-colour")) ? 3
                                                                                                      : 2;
    if (args.size() != wanted)
        return 2;
    int number = 0;
    int item = 0;
    std::optional<RgbColour> colour;
    if (verb == QLatin1String("speed") && !parseInt(args[1], 1, lighting::SpeedSegments, number))
        return 2;
    if (verb == QLatin1String("colour") &&
        (!parseInt(args[1], 1, lighting::ColourCount, number) || !(colour = parseColourText(args[2]))))
        return 2;
    if (verb == QLatin1String("profile-colour") &&
        (!parseInt(args[1], 1, 3, number) || !parseColourItem(args[2], item)))
        return 2;
    if (!verb.isEmpty() && verb != QLatin1String("mode") && verb != QLatin1String("speed") &&
        verb != QLatin1String("colour") && verb != QLatin1String("profile-colour"))
        return 2;

    AppState state;
    if (!readEditorState(context, state))
        return 1;
    Lighting lighting(settingTarget(context, state));
    WriteResult result;
    if (verb == QLatin1String("mode")) {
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
        result = lighting.setProfileColour(number - 1, item, state.keyCodeSettings);
    }
    if (const int status = reportResult(context, result))
        return status;
    printLighting(context, lighting);
    return 0;
}

} // namespace vkm

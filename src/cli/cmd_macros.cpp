/*
 * Implements the macros command. It reads the mouse's image, splits it into its areas, and parses
 * the onboard macro area and the fire area again. It then prints both areas, either as one JSON
 * object or as text. The text is built from the same JSON objects that --json prints, so
 * printOnboardMacros reads back exactly the keys onboardMacrosJson writes, and both outputs show
 * the same fields.
 */
#include "cli/commands.h"

#include "cli/fire_output.h"
#include "cli/json_output.h"
#include "editor/app_state.h"
#include "fire/fire_area.h"
#include "macros/event_lines.h"
#include "macros/onboard_macro_table.h"

namespace vkm {

namespace {

// Numbers only the entries in use, counting from 1 in table order. If entries 1 and 3 are in use
// and entry 2 is free, they are listed as 1 and 2.
QJsonObject onboardMacrosJson(const OnboardMacros& macros)
{
    QJsonArray list;
    int number = 1;
    for (const OnboardMacroEntry& entry : macros.entries) {
        if (!entry.inUse())
            continue;
        // entry.length counts the name field as well as the events, so the event stream is the
        // first length minus NameFieldSize bytes of the stored stream.
        const auto stream = std::span<const std::uint8_t>(entry.stream).first(entry.length - NameFieldSize);
        // The first line of the script is dropped; only the lines after it are listed as events.
        list.append(QJsonObject{{"number", number++},
                                {"name", decodeName(entry.name)},
                                {"address", int(entry.streamAddress)},
                                {"length", int(entry.length)},
                                {"events", QJsonArray::fromStringList(macro::streamToScript(stream).mid(1))}});
    }
    // bytesAvailable is the length of the whole macro area of the image, not what is left after
    // bytesUsed.
    return {{"count", int(macroCount(macros))},
            {"bytesUsed", int(macros.totalLength)},
            {"bytesAvailable", int(image::MacroArea.length)},
            {"macros", list}};
}

// A missing key reads as 0 here and as an empty string in text(), so the printer shows zeros
// rather than failing.
int number(const QJsonValue& object, const char* key)
{
    return object[QLatin1String(key)].toInt();
}
QString text(const QJsonValue& object, const char* key)
{
    return object[QLatin1String(key)].toString();
}

void printOnboardMacros(const QJsonObject& onboard, QTextStream& out)
{
    out << "Onboard macros: " << number(onboard, "count") << " (" << number(onboard, "bytesUsed") << " of "
        << number(onboard, "bytesAvailable") << " bytes)\n";
    for (const QJsonValue& m : onboard[QLatin1String("macros")].toArray()) {
        // The address is printed as four hex digits after "0x", with leading zeros.
        out << number(m, "number") << "  " << text(m, "name") << "  address 0x" << hexDigits(number(m, "address"), 4)
            << "  length " << number(m, "length") << "\n";
        for (const QJsonValue& line : m[QLatin1String("events")].toArray())
            out << "    " << line.toString() << "\n";
    }
}

} // namespace

// Exits with 2 on any argument, with 1 when the image cannot be read, and with 0 otherwise.
int runMacros(CliContext& context, const QStringList& args)
{
    if (!args.isEmpty())
        return 2;
    DeviceImage image;
    if (!context.readImage(image))
        return 1;
    AppState state;
    // splitImage must fill state.copies first, because the two parsers below read their areas from
    // it.
    splitImage(image, state.copies);
    reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    splitFireArea(state.fireMacros, state.copies.fireArea);
    const QJsonObject onboard = onboardMacrosJson(state.onboardMacros);
    const QJsonArray fire = fireMacrosJson(state.fireMacros);
    if (context.json()) {
        printJson(context.out(), {{"onboardMacros", onboard}, {"fireMacros", fire}});
        return 0;
    }
    printOnboardMacros(onboard, context.out());
    printFireMacros(fire, context.out());
    return 0;
}

} // namespace vkm

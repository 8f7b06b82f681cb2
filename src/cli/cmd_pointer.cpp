/*
 * Implements the pointer command, which shows the desktop pointer settings and changes them when
 * given NAME VALUE pairs. The stored values are read first and each pair is applied to them in
 * order. Only then is the result stored and pushed to X11 and GNOME, so one wrong pair exits
 * before anything is written. With no pairs the command only prints. After a change it reports the
 * settings the desktops did not take.
 */
#include "cli/commands.h"
#include "cli/json_output.h"

#include "platform/desktop_pointer.h"
#include "settings/pointer_store.h"

namespace vkm {

namespace {

// Applies one "NAME VALUE" change to `settings`; false (with the reason on stderr) for a wrong argument.
bool changePointer(CliContext& context, PointerSettings& settings, const QString& name, const QString& value)
{
    // These two settings only toggle, so the toggle runs only when the current state differs from
    // the one asked for. Asking for "on" when the setting is already on leaves it on.
    if (name == QLatin1String("acceleration") || name == QLatin1String("one-screen")) {
        if (value != QLatin1String("on") && value != QLatin1String("off")) {
            context.err() << name << " is on or off, not \"" << value << "\".\n";
            return false;
        }
        const bool on = value == QLatin1String("on");
        if (name == QLatin1String("acceleration") && settings.acceleration() != on)
            settings.toggleAcceleration();
        if (name == QLatin1String("one-screen") && settings.oneScreenPerNotch() != on)
            settings.toggleOneScreen();
        return true;
    }
    // A value that is not a number leaves ok false and skips the choose call. A step the choose
    // call refuses gives the same 1 to 11 message.
    bool ok = false;
    const int step = value.toInt(&ok);
    bool chosen = false;
    if (name == QLatin1String("speed"))
        chosen = ok && settings.chooseSpeed(step);
    else if (name == QLatin1String("double-click"))
        chosen = ok && settings.chooseDoubleClick(step);
    else if (name == QLatin1String("wheel"))
        chosen = ok && settings.chooseWheel(step);
    else {
        context.err() << "\"" << name
                      << "\" is not a pointer setting: speed, acceleration, double-click, wheel or "
                         "one-screen.\n";
        return false;
    }
    if (!chosen)
        context.err() << "The " << name << " step is 1 to 11, not \"" << value << "\".\n";
    return chosen;
}

} // namespace

// Exits with 2 for an odd number of arguments or any wrong pair. A failed store write goes through
// context.fail. Otherwise it exits with 0.
int runPointer(CliContext& context, const QStringList& args)
{
    if (args.size() % 2 != 0)
        return 2;
    const PointerStore store;
    PointerSettings settings;
    // Without stored values, settings keeps the values it was built with.
    if (const std::optional<PointerValues> stored = store.read())
        settings.read(*stored);
    // A repeated name is applied twice, so the last pair wins: "speed 3 speed 5" ends at step 5.
    for (int i = 0; i < args.size(); i += 2)
        if (!changePointer(context, settings, args[i], args[i + 1]))
            return 2;
    // Stays empty when no pairs were given, since nothing was applied.
    QJsonArray notApplied; // the settings this desktop did not take
    if (!args.isEmpty()) {
        if (const Result<> written = store.write(settings.values()); !written)
            return context.fail(written.message());
        // Merging with |= counts a setting as applied when either X11 or GNOME took it.
        DesktopPointerReach reach = applyToX11(settings);
        reach |= applyToGnome(settings);
        QStringList missed;
        if (!reach.speed)
            missed << QStringLiteral("speed");
        if (!reach.acceleration)
            missed << QStringLiteral("acceleration");
        if (!reach.doubleClick)
            missed << QStringLiteral("double-click");
        // The wheel step is listed whatever the desktops returned.
        missed << QStringLiteral("wheel");
        if (context.json()) {
            notApplied = QJsonArray::fromStringList(missed);
        } else {
            context.out() << "Not applied on this desktop: " << missed.join(QStringLiteral(", ")) << "\n";
        }
    }
    if (context.json()) {
        printJson(context.out(), {{"speed", settings.speedStep()},
                                  {"acceleration", settings.acceleration()},
                                  {"doubleClick", settings.doubleClickStep()},
                                  {"doubleClickMs", settings.doubleClickTime()},
                                  {"wheel", settings.wheelStep()},
                                  {"oneScreenPerNotch", settings.oneScreenPerNotch()},
                                  {"notApplied", notApplied}});
        return 0;
    }
    context.out() << "Pointer speed: " << settings.speedStep() << " of 11\n"
                  << "Acceleration: " << (settings.acceleration() ? "on" : "off") << "\n"
                  << "Double-click: " << settings.doubleClickStep() << " of 11 (" << settings.doubleClickTime()
                  << " ms)\n"
                  << "Wheel: " << settings.wheelStep() << " of 11"
                  << (settings.oneScreenPerNotch() ? ", one screen per notch" : "") << "\n";
    return 0;
}

} // namespace vkm

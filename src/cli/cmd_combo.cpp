/*
 * Shows the mouse's combo toggles or switches one of them. runCombo accepts either no arguments,
 * which only prints, or a toggle, "on" or "off", and an optional profile 1..3. All arguments are
 * checked before the editor state is read. ComboFunctions then works on that state's setting
 * target. A toggle is changed only when its current state differs from the one asked for. After
 * that, printToggles lists every toggle as text or JSON.
 */
#include "cli/cli_editor.h"
#include "cli/commands.h"
#include "cli/json_output.h"

#include "base/language_table.h"
#include "settings/combo_functions.h"

namespace vkm {

namespace {

void printToggles(CliContext& context, const ComboFunctions& combo)
{
    // Each toggle's label is looked up in the language table as "Str" plus 699 plus its number, so
    // toggle 1 reads "Str700".
    const LanguageTable& table = languageTable(context.languageSet());
    if (context.json()) {
        QJsonArray toggles;
        for (int toggle = 1; toggle <= combo::ToggleCount; ++toggle)
            toggles.append(QJsonObject{{"number", toggle},
                                       {"on", combo.isOn(toggle)},
                                       {"name", table.text(QStringLiteral("Str%1").arg(699 + toggle))}});
        printJson(context.out(), {{"toggles", toggles}});
        return;
    }
    for (int toggle = 1; toggle <= combo::ToggleCount; ++toggle)
        context.out() << "IB_ComboKey" << toggle << "  " << (combo.isOn(toggle) ? "on " : "off") << "  "
                      << table.text(QStringLiteral("Str%1").arg(699 + toggle)) << "\n";
}

// "3" or "IB_ComboKey3".
bool parseToggle(const QString& text, int& toggle)
{
    const QString prefix = QStringLiteral("IB_ComboKey");
    // The prefix is matched in any case and cut off, so "ib_combokey3" and "3" both leave "3". Any
    // other text is parsed whole and must fall in 1..ToggleCount.
    const QString number = text.startsWith(prefix, Qt::CaseInsensitive) ? text.mid(prefix.size()) : text;
    return parseInt(number, 1, combo::ToggleCount, toggle);
}

} // namespace

int runCombo(CliContext& context, const QStringList& args)
{
    int toggle = 0;
    int profile = 0;
    if (!args.isEmpty()) {
        // With arguments there must be two or three: a toggle, the word "on" or "off", and
        // optionally a profile. Anything else exits with status 2 before the mouse is read.
        if (args.size() < 2 || args.size() > 3 || !parseToggle(args[0], toggle) ||
            (args[1] != QLatin1String("on") && args[1] != QLatin1String("off")))
            return 2;
        if (args.size() == 3 && !parseNumberArgument(context, args[2], 1, 3, profile))
            return 2;
    }
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    ComboFunctions combo(settingTarget(context, state), state.keyCodeSettings.profileSwitch.offset);
    // toggle stays 0 when no arguments were given, so that case only prints. combo.toggle is
    // called only when the requested state differs from the current one, so asking for the state a
    // toggle already has writes nothing.
    if (toggle != 0 && combo.isOn(toggle) != (args[1] == QLatin1String("on"))) {
        // The profile whose buttons the window would show: the one given, else the mouse's current profile.
        const int shown = profile != 0 ? profile - 1 : std::min(state.copies.user[0] & 0x0F, 2);
        // A nonzero status from reportResult ends the command before anything is printed.
        if (const int status = reportResult(context, combo.toggle(toggle, shown)))
            return status;
    }
    printToggles(context, combo);
    return 0;
}

} // namespace vkm

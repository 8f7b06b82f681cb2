/*
 * Implements the rate command. With no argument it prints the mouse's USB report rate. With one of
 * 125, 250, 500 or 1000 Hz it first writes that rate and, when the change asks for it, restarts
 * the mouse before printing.
 */
#include "cli/cli_editor.h"
#include "cli/commands.h"
#include "cli/json_output.h"

#include "settings/report_rate.h"

namespace vkm {

int runRate(CliContext& context, const QStringList& args)
{
    if (args.size() > 1)
        return 2;
    int choice = -1;
    if (!args.isEmpty()) {
        bool ok = false;
        // choiceOf gives a negative choice for a number not in the list, so "300" and "abc" are
        // both refused here.
        choice = report_rate::choiceOf(args[0].toInt(&ok));
        if (!ok || choice < 0) {
            context.err() << "\"" << args[0] << "\" is not a report rate: 125, 250, 500 or 1000 Hz.\n";
            return 2;
        }
    }
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    ReportRate rate(settingTarget(context, state));
    if (choice >= 0) {
        const ReportRateChoice chosen = rate.choose(choice);
        if (const int status = reportResult(context, chosen.result))
            return status;
        // By now the rate is written, so a mouse that does not come back after its restart is
        // reported apart from a write failure.
        if (chosen.restart && !context.restartMouse()) {
            context.err() << "The change was written, but the mouse did not come back after its restart.\n";
            return 1;
        }
    }
    if (context.json())
        printJson(context.out(), {{"reportRate", rate.hertz()}});
    else
        context.out() << "Report rate: " << rate.hertz() << " Hz\n";
    return 0;
}

} // namespace vkm

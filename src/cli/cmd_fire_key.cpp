/*
 * Shows or sets one fire key. "N" prints its repeat count, delay and continue flag. "N REPEAT
 * DELAY [continue|once]" first stores the new values through FireKeys and then prints the setting
 * as read back. All words are checked before the mouse is read, so bad input exits with 2 without
 * reading it.
 */
#include "cli/cli_editor.h"
#include "cli/commands.h"
#include "cli/json_output.h"

#include "settings/fire_keys.h"

namespace vkm {

namespace {

void printFireKey(CliContext& context, const FireKeys& fireKeys, int n)
{
    const FireKeySetting& setting = fireKeys.setting(n);
    if (context.json()) {
        printJson(context.out(), {{"number", n},
                                  {"repeat", setting.repeat},
                                  {"delayMs", setting.delay},
                                  {"continues", setting.continueTicked}});
        return;
    }
    context.out() << "Fire key " << n << ": " << setting.repeat << " shots, " << setting.delay << " ms apart, "
                  << (setting.continueTicked ? "continues while held" : "once per press") << "\n";
}

} // namespace

int runFireKey(CliContext& context, const QStringList& args)
{
    int n = 0;
    // Only one, three or four words are accepted.
    if (args.size() != 1 && args.size() != 3 && args.size() != 4)
        return 2;
    if (!parseNumberArgument(context, args[0], 1, fire_key::Count, n))
        return 2;
    FireKeySetting wanted;
    if (args.size() >= 3) {
        // parseInt reports nothing on its own, so each of these range checks prints its own
        // message.
        if (!parseInt(args[1], 1, fire_key::MaxRepeat, wanted.repeat)) {
            context.err() << "A fire key repeats 1 to 15 times.\n";
            return 2;
        }
        if (!parseInt(args[2], 0, fire_key::MaxDelay, wanted.delay)) {
            context.err() << "A fire key's delay is 0 to 4094 ms.\n";
            return 2;
        }
        // Any fourth word other than exactly "continue" or "once" exits with 2 without a message.
        if (args.size() == 4 && args[3] != QLatin1String("continue") && args[3] != QLatin1String("once"))
            return 2;
    }

    AppState state;
    if (!readEditorState(context, state))
        return 1;
    FireKeys fireKeys(settingTarget(context, state), state.keyCodeSettings);
    if (args.size() >= 3) {
        // Without a fourth word, the current continue flag is kept, so "3 5 100" changes only the
        // count and the delay.
        wanted.continueTicked =
            args.size() == 4 ? args[3] == QLatin1String("continue") : fireKeys.setting(n).continueTicked;
        if (const int status = reportResult(context, fireKeys.set(n, wanted)))
            return status;
    }
    // The setting is read back from fireKeys after set, so the output shows what was stored.
    printFireKey(context, fireKeys, n);
    return 0;
}

} // namespace vkm

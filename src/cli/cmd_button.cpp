/*
 * Carries out the button command: writes one key code to one button of one profile, then prints
 * what the button holds. Arguments are checked first (exit status 2 when wrong), the mouse is read
 * into an editor state, and unless --raw is given the code must name a function the key menu
 * offers. The write goes through assignPictureViewButton, reportResult settles its result, and the
 * printed code is read back from the state's key-code texts, not taken from the argument.
 */
#include "cli/commands.h"

#include "base/language_table.h"
#include "cli/cli_editor.h"
#include "cli/json_output.h"
#include "editor/button_assignment.h"
#include "editor/key_name_sources.h"
#include "editor/read_back.h"
#include "image/image_key_codes.h"
#include "image/key_codes.h"
#include "macros/macro_references.h"
#include "shell/layout_ini.h"

namespace vkm {

namespace {

struct ButtonArgs {
    int profile = 0;  // 1..3
    int key = 0;      // 1..12
    QString code;     // eight upper-case hexadecimal digits
    bool raw = false; // --raw: a code that names no function is taken as it is
};

bool parseNumber(const QString& text, int low, int high, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

// The arguments, or the message naming the one that is wrong.
QString parseButtonArgs(const QStringList& args, ButtonArgs& parsed)
{
    if (args.size() != 3)
        return QStringLiteral("Give a profile, a key and a code.");
    if (!parseNumber(args[0], 1, int(image::Profiles.size()), parsed.profile))
        return QStringLiteral("Wrong profile \"%1\": give 1, 2 or 3.").arg(args[0]);
    if (!parseNumber(args[1], 1, int(image::ButtonsPerProfile), parsed.key))
        return QStringLiteral("Wrong key \"%1\": give a number from 1 to %2.")
            .arg(args[1])
            .arg(image::ButtonsPerProfile);
    const std::optional<KeyCodeBytes> code = parseKeyCode(args[2]);
    if (!code)
        return QStringLiteral("Wrong code \"%1\": give eight hexadecimal digits, such as 01010000.").arg(args[2]);
    // Written back as text so the code checked and written has keyCodeText's form, whatever case
    // the argument used.
    parsed.code = keyCodeText(*code);
    return {};
}

// The code's name, without the side effects naming has on the fire keys and profile colours.
QString nameWithoutSideEffects(const QString& code, AppState& state, const KeyNameSources& sources)
{
    // The earlier value is restored, not just cleared, in case the flag was already on.
    const bool wasProgrammatic = state.programmaticChange;
    state.programmaticChange = true;
    const QString name = keyCodeName(code, state, sources);
    state.programmaticChange = wasProgrammatic;
    return name;
}

} // namespace

int runButton(CliContext& context, const QStringList& args)
{
    ButtonArgs parsed;
    parsed.raw = context.hasOption("raw");
    if (const QString wrong = parseButtonArgs(args, parsed); !wrong.isEmpty()) {
        context.err() << wrong << "\n";
        // Status 2 marks wrong arguments; 1 marks a mouse that could not be read or written.
        return 2;
    }
    AppState state;
    state.setNumber = context.languageSet();
    if (!context.readImage(state.image))
        return 1;
    state.mouseMemoryType = context.lastCheck().mouseMemoryType;
    state.keyCodeSettings.fireKeys = imageFireKeys(state.image);
    fillEditorFromImage(state);
    rebuildKeyCodeTexts(state);
    if (!parsed.raw && nameWithoutSideEffects(parsed.code, state, KeyNameSourceLists(state).view()).isEmpty()) {
        context.err() << "Wrong code \"" << parsed.code
                      << "\": it names no function the key menu offers. Use --raw to write it anyway.\n";
        return 2;
    }

    // Profiles and keys are 1-based on the command line and 0-based here: profile 2, key 5 become
    // 1 and 4.
    const WriteResult result = assignPictureViewButton(state, context.memory(), parsed.profile - 1, parsed.key - 1,
                                                       parsed.code, loadOrgSettings().modeBCheckLeftKey);
    // Any non-zero status ends the command before anything is printed.
    if (const int status = reportResult(context, result))
        return status;
    // Read back after the write, so what is printed is what the state now holds for that button.
    const QString code = buttonCode(state.keyCodeTexts, parsed.profile - 1, parsed.key - 1);
    const KeyNameSourceLists lists(state);
    const QString name = keyCodeName(code, state, lists.view());
    if (context.json())
        printJson(context.out(), {{"profile", parsed.profile}, {"key", parsed.key}, {"code", code}, {"name", name}});
    else
        context.out() << "Profile " << parsed.profile << ", key " << parsed.key << ": " << code << "  " << name << "\n";
    return 0;
}

} // namespace vkm

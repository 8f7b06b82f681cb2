#include "cli/commands.h"

#include "cli/json_output.h"
#include "editor/button_assignment.h"
#include "image/image_key_codes.h"
#include "image/key_codes.h"
#include "editor/key_name_sources.h"
#include "editor/read_back.h"
#include "macros/macro_references.h"
#include "base/language_table.h"
#include "shell/layout_ini.h"

namespace vkm {

namespace {

struct ButtonArgs {
    int profile = 0; // 1..3
    int key = 0;     // 1..12
    QString code;    // eight hexadecimal digits as typed
};

bool parseNumber(const QString& text, int low, int high, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

bool parseButtonArgs(const QStringList& args, ButtonArgs& parsed) {
    if (args.size() != 3) return false;
    parsed.code = args[2];
    return parseNumber(args[0], 1, int(image::Profiles.size()), parsed.profile) &&
           parseNumber(args[1], 1, int(image::ButtonsPerProfile), parsed.key) && parseKeyCode(parsed.code);
}

} // namespace

int runButton(CliContext& context, const QStringList& args) {
    ButtonArgs parsed;
    if (!parseButtonArgs(args, parsed)) return 2;
    AppState state;
    state.setNumber = context.languageSet();
    if (!context.readImage(state.image)) return 1;
    state.mouseMemoryType = context.lastCheck().mouseMemoryType;
    state.keyCodeSettings.fireKeys = imageFireKeys(state.image);
    fillEditorFromImage(state);
    rebuildKeyCodeTexts(state);

    const WriteResult result = assignPictureViewButton(state, context.memory(), parsed.profile - 1, parsed.key - 1,
                                                       parsed.code, loadOrgSettings().modeBCheckLeftKey);
    if (!result.done()) {
        context.err() << (result.messageKey.isEmpty() ? result.message
                                                      : languageTable(state.setNumber).text(result.messageKey))
                      << "\n";
        return 1;
    }
    const QString code = buttonCode(state.keyCodeTexts, parsed.profile - 1, parsed.key - 1);
    const KeyNameSourceLists lists(state);
    const QString name = KeyCodeToName(code, state, lists.view());
    if (context.json())
        printJson(context.out(), {{"profile", parsed.profile}, {"key", parsed.key}, {"code", code}, {"name", name}});
    else
        context.out() << "Profile " << parsed.profile << ", key " << parsed.key << ": " << code << "  " << name << "\n";
    return 0;
}

} // namespace vkm

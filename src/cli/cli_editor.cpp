/*
 * Steps the editing commands share: reading the mouse into an AppState, handing the setting models
 * their target, turning a model's WriteResult into an exit status and printing the outcome. The
 * memory type settingTarget passes on is the one readEditorState set.
 */
#include "cli/cli_editor.h"

#include "base/language_table.h"
#include "cli/json_output.h"
#include "editor/led_type_change.h"
#include "editor/read_back.h"
#include "image/write_check.h"

namespace vkm {

bool readEditorState(CliContext& context, AppState& state)
{
    state.setNumber = context.languageSet();
    if (!context.readImage(state.image))
        return false;
    // Comes from the device check that connectMouse ran inside readImage.
    state.mouseMemoryType = context.lastCheck().mouseMemoryType;
    fillEditorFromImage(state);
    rebuildKeyCodeTexts(state);
    takeLedTypeFromCopies(state);
    return true;
}

SettingTarget settingTarget(CliContext& context, AppState& state)
{
    return {state.copies, context.memory(), state.mouseMemoryType};
}

int reportResult(CliContext& context, const WriteResult& result)
{
    const LanguageTable& table = languageTable(context.languageSet());
    // A failed write is judged by what the mouse now holds, read back: the whole change may have arrived.
    const WriteResult settled =
        settleFailedWrite(result, context.memory(), context.journal().entries(), table, WriteRepair::CommandLine)
            .result;
    if (const QString message = settled.messageText(table); !message.isEmpty())
        context.err() << message << "\n";
    // Judged on the settled result, so a failed write whose whole change arrived still gives 0.
    return settled.done() ? 0 : 1;
}

void printOutcome(CliContext& context, const QString& text, const QJsonObject& json)
{
    if (context.json())
        printJson(context.out(), json);
    else
        context.out() << text << "\n";
}

bool parseInt(const QString& text, int low, int high, int& value)
{
    bool ok = false;
    // toInt fails on empty, non-numeric or out-of-int text, so "" and "abc" give false; bounds are
    // inclusive, and value is written even when false comes back.
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

bool parseNumberArgument(CliContext& context, const QString& text, int low, int high, int& value)
{
    if (parseInt(text, low, high, value))
        return true;
    context.err() << "\"" << text << "\" is not a number from " << low << " to " << high << ".\n";
    return false;
}

} // namespace vkm

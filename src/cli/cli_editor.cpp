#include "cli/cli_editor.h"

#include "base/language_table.h"
#include "cli/json_output.h"
#include "editor/led_type_change.h"
#include "editor/read_back.h"

namespace vkm {

bool readEditorState(CliContext& context, AppState& state)
{
    state.setNumber = context.languageSet();
    if (!context.readImage(state.image))
        return false;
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
    if (result.done())
        return 0;
    context.err() << result.messageText(languageTable(context.languageSet())) << "\n";
    return 1;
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

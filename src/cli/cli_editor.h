#pragma once

#include "cli/cli_context.h"
#include "editor/app_state.h"
#include "image/write_result.h"
#include "settings/setting_target.h"

#include <QJsonObject>

namespace vkm {

// Reads the mouse into an editor state as the window's read-back does: sections checked and repaired, fire
// keys taken from the identity block, key-code texts rebuilt. False (reason on stderr) when it could not.
bool readEditorState(CliContext& context, AppState& state);

// The section copies, memory commands and memory type that the setting models work on.
SettingTarget settingTarget(CliContext& context, AppState& state);

// The exit status of a model's result: 0 when done; otherwise 1 with its message on stderr in the chosen
// language set (an ignored change says why as well). A failed write is first checked against what the mouse
// holds: done when the whole change arrived after all, else the message says what the mouse holds now.
int reportResult(CliContext& context, const WriteResult& result);

// What a command that did its work prints: `text`, or with --json the object `json` instead.
void printOutcome(CliContext& context, const QString& text, const QJsonObject& json);

// An integer argument within [low, high], or false.
bool parseInt(const QString& text, int low, int high, int& value);

// parseInt for an argument of its own; false with a message naming it on stderr.
bool parseNumberArgument(CliContext& context, const QString& text, int low, int high, int& value);

} // namespace vkm

#pragma once

#include "cli/cli_context.h"

#include <QStringList>
#include <span>

namespace vkm {

// One subcommand of vkm-ctl: its words, its usage line, and the handler that gets the remaining arguments.
// Handlers return the process exit status: 0 done, 1 failed (reason on stderr), 2 wrong arguments.
struct CliCommand {
    QStringList words;
    const char* usage;
    int (*run)(CliContext& context, const QStringList& args);
};

std::span<const CliCommand> cliCommands();

int runList(CliContext& context, const QStringList& args);
int runInfo(CliContext& context, const QStringList& args);
int runBackup(CliContext& context, const QStringList& args);
int runRestore(CliContext& context, const QStringList& args);
int runImageCheck(CliContext& context, const QStringList& args);
int runImageDefaults(CliContext& context, const QStringList& args);
int runMacros(CliContext& context, const QStringList& args);
int runMacro(CliContext& context, const QStringList& args);
int runButtons(CliContext& context, const QStringList& args);
int runButton(CliContext& context, const QStringList& args);
int runDoctor(CliContext& context, const QStringList& args);
int runDpi(CliContext& context, const QStringList& args);
int runRate(CliContext& context, const QStringList& args);
int runFireKey(CliContext& context, const QStringList& args);
int runFire(CliContext& context, const QStringList& args);
int runPointer(CliContext& context, const QStringList& args);
int runLight(CliContext& context, const QStringList& args);
int runCombo(CliContext& context, const QStringList& args);
int runExport(CliContext& context, const QStringList& args);
int runImport(CliContext& context, const QStringList& args);
int runField(CliContext& context, const QStringList& args);
int runXData(CliContext& context, const QStringList& args);

} // namespace vkm

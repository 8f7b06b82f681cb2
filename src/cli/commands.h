#pragma once

#include "cli/cli_context.h"

#include <QStringList>
#include <span>
#include <vector>

namespace vkm {

// An option of one command, such as `restore --force`.
struct CliOption {
    const char* name;        // "force" for --force
    const char* valueName;   // the value it takes ("N"), or nullptr for a switch
    const char* description; // one line
};

// One subcommand of vkm-ctl. This table is the one source of `vkm-ctl --help`, of each command's own
// `--help`, of the man page and of the shell completions, and of the options each command accepts.
// Handlers get the arguments left after the words and the options (CliContext::commandOption), and return
// the process exit status: 0 done, 1 failed (reason on stderr), 2 wrong arguments (reason on stderr).
struct CliCommand {
    QStringList words;
    const char* arguments; // what follows the words, as the usage line shows it: "[--force] FILE|-"
    const char* summary;   // one line for the command overview
    const char* details;   // plain text for the command's --help and the man page; paragraphs split by "\n\n"
    std::vector<CliOption> options;
    // What the completions offer at each argument position: words separated by spaces, or "FILE" for file
    // names; the last entry repeats for the positions after it.
    QStringList completions;
    int maxArguments;      // the most arguments the command takes after its words; -1: no limit
    const char* jsonShape; // the object it prints with --json
    int (*run)(CliContext& context, const QStringList& args);

    QString name() const { return words.join(QLatin1Char(' ')); }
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

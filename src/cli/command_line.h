#pragma once

#include "cli/commands.h"

#include <QStringList>

namespace vkm {

// What vkm-ctl was asked to do, read from its arguments as GNU tools read theirs: options anywhere before a
// "--", "--set=2" and "--set 2" alike, and an error that names the argument that is wrong.
struct CommandLine {
    enum class Action {
        Run,  // run `command` with `arguments`
        Help, // the overview, or the help of `command` when there is one
        Version,
        PrintMan,        // the man page from the template file `value`
        PrintCompletion, // the completion script of the shell `value`
        Wrong,           // `error` says what is wrong; `command` when it was found (exit status 2)
    };
    Action action = Action::Wrong;
    const CliCommand* command = nullptr;
    QStringList arguments; // the command's arguments after its words
    CliOptions options;    // with the command's own options in options.commandOptions
    QString value;
    QString error;
};

// `arguments` without the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

// The options every command takes, for the parser, the overview and the man page.
std::span<const CliOption> globalOptions();

} // namespace vkm

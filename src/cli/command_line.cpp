/*
 * Turns vkm-ctl's arguments into a CommandLine. The global options, three hidden ones and every
 * option of every command are all registered with one QCommandLineParser, so any of them is
 * accepted in any position. The command is then found from the positional words, and options that
 * belong to another command are refused. The checks run in a fixed order: parse, --version, the
 * generators, the command, --help, then --set, the command options and the argument count. The
 * first failure fills error, and action stays Wrong.
 */
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <algorithm>
#include <utility>

namespace vkm {

namespace {

constexpr const char* EmulateOption = "--emulate";

// The command with the longest word list that matches the leading positional words wins, so
// ["image","check","f"] picks {"image","check"}. It returns null when no command matches or there
// are no words.
const CliCommand* commandOf(const QStringList& words)
{
    const CliCommand* found = nullptr;
    for (const CliCommand& command : cliCommands()) {
        if (words.mid(0, command.words.size()) == command.words &&
            (!found || command.words.size() > found->words.size()))
            found = &command;
    }
    return found;
}

// The command's own options that are set; an error naming one that belongs to another command.
QString takeCommandOptions(const QCommandLineParser& parser, const CliCommand& command, CommandLine& line)
{
    // Walks the options of every command, because the parser accepts them all. An option that is
    // set but missing from this command's list is an error. Options without a value name are
    // stored with an empty value.
    for (const CliCommand& other : cliCommands()) {
        for (const CliOption& option : other.options) {
            const QString name = QString::fromLatin1(option.name);
            if (!parser.isSet(name))
                continue;
            const bool own = std::any_of(command.options.begin(), command.options.end(),
                                         [&](const CliOption& o) { return name == QLatin1String(o.name); });
            if (!own)
                return QStringLiteral("'%1' takes no option --%2.").arg(command.name(), name);
            line.options.commandOptions.insert(name, option.valueName ? parser.value(name) : QString());
        }
    }
    return {};
}

QString checkSet(const QCommandLineParser& parser, CliOptions& options)
{
    if (!parser.isSet(QStringLiteral("set")))
        return {};
    const QString text = parser.value(QStringLiteral("set"));
    bool ok = false;
    // languageSet is assigned before the range check, so a refused value is still left in options
    // along with the error.
    options.languageSet = text.toInt(&ok);
    if (!ok || options.languageSet < 1 || options.languageSet > 3)
        return QStringLiteral("--set takes 1, 2 or 3, not '%1'.").arg(text);
    return {};
}

} // namespace

std::span<const CliOption> globalOptions()
{
    // The order here is the order the overview lists them.
    static const CliOption options[] = {
        {"emulate", "[=STATE.bin]",
         "use the emulated mouse; STATE.bin keeps its stored image between runs (commands sharing it take turns "
         "through the hidden .STATE.bin.lock beside it)"},
        {"set", "N", "language set of the texts printed (1, 2 or 3; default 2)"},
        {"json", nullptr, "print one JSON object instead of text"},
        {"help", nullptr, "print the commands, or with a command its own help"},
        {"version", nullptr, "print the version"},
    };
    return options;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    QCommandLineParser parser;
    // Options after the command words still count as options, as in "backup f --json".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // --help is added here with its short form -h, and the loop below skips it so it is not
    // registered twice.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QString()});
    for (const CliOption& option : globalOptions()) {
        if (QLatin1String(option.name) != QLatin1String("help"))
            parser.addOption(
                {QString::fromLatin1(option.name), QString(), option.valueName ? QStringLiteral("value") : QString()});
    }
    // Hidden: faults of the emulated mouse to reproduce a report (see emulated_faults.h), and the generators
    // of the man page and the completions that the build runs.
    parser.addOption({QStringLiteral("fault"), QString(), QStringLiteral("LIST")});
    parser.addOption({QStringLiteral("print-man"), QString(), QStringLiteral("TEMPLATE")});
    parser.addOption({QStringLiteral("print-completion"), QString(), QStringLiteral("SHELL")});
    // Commands can share an option name, and each name is registered only once.
    QStringList seen;
    for (const CliCommand& command : cliCommands()) {
        for (const CliOption& option : command.options) {
            if (seen.contains(QLatin1String(option.name)))
                continue;
            seen << QString::fromLatin1(option.name);
            parser.addOption({seen.back(), QString(), option.valueName ? QStringLiteral("value") : QString()});
        }
    }
    // "--emulate" alone is allowed too: it takes its value only after "=".
    QStringList words{QStringLiteral("vkm-ctl")};
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    // The parser expects the program's name first. Only an "--emulate" before "--" becomes
    // "--emulate=", so the parser does not take the next word as its value; in "--emulate backup
    // f", "backup" stays the command.
    for (qsizetype i = 0; i < arguments.size(); ++i)
        words << (arguments[i] == QLatin1String(EmulateOption) && (end < 0 || i < end) ? QStringLiteral("--emulate=")
                                                                                       : arguments[i]);
    // Unknown options and missing option values end parsing here with the parser's own message.
    if (!parser.parse(words)) {
        line.error = parser.errorText();
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    // The generators are checked before the command lookup, so they need no command.
    const std::pair<const char*, CommandLine::Action> generators[] = {
        {"print-man", CommandLine::Action::PrintMan}, {"print-completion", CommandLine::Action::PrintCompletion}};
    for (const auto& [option, action] : generators) {
        if (parser.isSet(QLatin1String(option))) {
            line.action = action;
            line.value = parser.value(QLatin1String(option));
            return line;
        }
    }
    const QStringList positional = parser.positionalArguments();
    line.command = commandOf(positional);
    const bool help = parser.isSet(QStringLiteral("help"));
    if (!line.command) {
        // --help alone gives the overview; --help with an unknown word is still an error naming
        // that word.
        if (help && positional.isEmpty())
            line.action = CommandLine::Action::Help;
        else
            line.error = positional.isEmpty() ? QStringLiteral("No command given.")
                                              : QStringLiteral("'%1' is not a command.").arg(positional.front());
        return line;
    }
    // A command's help skips the --set, option and argument checks.
    if (help) {
        line.action = CommandLine::Action::Help;
        return line;
    }
    line.arguments = positional.mid(line.command->words.size());
    line.options.json = parser.isSet(QStringLiteral("json"));
    line.options.emulate = parser.isSet(QStringLiteral("emulate"));
    // Empty when --emulate was given without a value.
    line.options.stateFile = parser.value(QStringLiteral("emulate"));
    line.options.faults = parser.value(QStringLiteral("fault"));
    line.error = checkSet(parser, line.options);
    if (line.error.isEmpty())
        line.error = takeCommandOptions(parser, *line.command, line);
    // A negative maxArguments means no limit. With most 1 and arguments ["a","b"], the error names
    // "b" as one too many.
    const int most = line.command->maxArguments;
    if (line.error.isEmpty() && most >= 0 && line.arguments.size() > most)
        line.error =
            QStringLiteral("'%1' takes %2; '%3' is one too many.")
                .arg(line.command->name(),
                     most == 0 ? QStringLiteral("no arguments") : QStringLiteral("at most %1 argument(s)").arg(most),
                     line.arguments[most]);
    if (line.error.isEmpty())
        line.action = CommandLine::Action::Run;
    return line;
}

} // namespace vkm

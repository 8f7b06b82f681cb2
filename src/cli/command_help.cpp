/*
 * Builds vkm-ctl's help texts from the global option table and the command table. The overview
 * lists the global options and the commands. A command's help gives its usage, summary, details,
 * its own options and its JSON shape. Entries put the name in a left column and start the
 * description at column 30. Descriptions are wrapped by whole words to lines of at most 79
 * characters.
 */
#include "cli/command_help.h"

#include "cli/command_line.h"

namespace vkm {

namespace {

constexpr int SummaryColumn = 30;
constexpr int LineWidth = 79;

// `text` broken into lines of at most LineWidth characters, each starting with `indent` spaces.
QString wrapped(const QString& text, int indent)
{
    QString result;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word goes to a new line only when the line already holds words, so a word wider than
        // the line stands alone unbroken.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > LineWidth) {
            result += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        result += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
    return result;
}

// "  NAME<padding>description", the description on lines of its own when NAME is too wide.
QString listEntry(const QString& name, const QString& description)
{
    const QString head = QStringLiteral("  ") + name;
    // The name shares the first line when at least two spaces remain before column 30. "  --json"
    // (8 characters) is padded to 30; a head of 29 characters goes on a line of its own.
    if (head.size() + 2 <= SummaryColumn)
        return head.leftJustified(SummaryColumn) + wrapped(description, SummaryColumn).mid(SummaryColumn);
    return head + QLatin1Char('\n') + wrapped(description, SummaryColumn);
}

} // namespace

QString sentence(const char* text)
{
    QString result = QString::fromUtf8(text);
    if (!result.isEmpty())
        result[0] = result[0].toUpper();
    // An empty text becomes ".".
    return result.endsWith(QLatin1Char('.')) ? result : result + QLatin1Char('.');
}

QString optionText(const CliOption& option)
{
    QString text = QStringLiteral("--") + QLatin1String(option.name);
    if (option.valueName)
        text += (option.valueName[0] == '[' ? QString() : QStringLiteral(" ")) + QLatin1String(option.valueName);
    return text;
}

QString usageLine(const CliCommand& command)
{
    QString line = QStringLiteral("vkm-ctl [OPTIONS] ") + command.name();
    if (*command.arguments)
        line += QLatin1Char(' ') + QLatin1String(command.arguments);
    return line;
}

QString overviewHelp()
{
    QString text = QStringLiteral("Usage: vkm-ctl [OPTIONS] COMMAND [ARGS]\n"
                                  "Reads, checks and sets VKM4207x gaming mice.\n\nOptions:\n");
    for (const CliOption& option : globalOptions()) {
        const bool help = QLatin1String(option.name) == QLatin1String("help");
        text += listEntry((help ? QStringLiteral("-h, ") : QString()) + optionText(option),
                          QString::fromUtf8(option.description));
    }
    text += QStringLiteral("\nCommands:\n");
    for (const CliCommand& command : cliCommands()) {
        // The arguments too when they fit before the summary.
        const QString withArguments = usageLine(command).mid(int(sizeof("vkm-ctl [OPTIONS]")));
        const bool fits = 2 + withArguments.size() + 2 <= SummaryColumn;
        text += listEntry(fits ? withArguments : command.name(), QString::fromUtf8(command.summary));
    }
    text += QStringLiteral("\nWhere a command names a file, - stands for standard input or output.\n"
                           "'vkm-ctl COMMAND --help' describes a command; 'man vkm-ctl' describes them all.\n");
    return text;
}

QString commandHelp(const CliCommand& command)
{
    QString text = QStringLiteral("Usage: ") + usageLine(command) + QLatin1Char('\n');
    text += wrapped(sentence(command.summary), 0);
    // The details are split at blank lines, and each paragraph is wrapped on its own with a blank
    // line before it.
    for (const QString& paragraph :
         QString::fromUtf8(command.details).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        text += QLatin1Char('\n') + wrapped(paragraph, 0);
    if (!command.options.empty()) {
        text += QStringLiteral("\nOptions:\n");
        for (const CliOption& option : command.options)
            text += listEntry(optionText(option), QString::fromUtf8(option.description));
    }
    if (command.jsonShape)
        text += QStringLiteral("\nWith --json it prints:\n") + wrapped(QString::fromUtf8(command.jsonShape), 2);
    text += QStringLiteral("\nOptions of every command: 'vkm-ctl --help'.\n");
    return text;
}

} // namespace vkm

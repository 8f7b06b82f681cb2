/*
 * Fills the man page template from the command table: the global options, then each command with
 * its arguments, summary, detail paragraphs and options, then the JSON shape of each command that
 * has one. All table text goes through troffText, so none of it can start a troff request.
 */
#include "cli/man_page.h"

#include "cli/command_help.h"
#include "cli/command_line.h"

namespace vkm {

namespace {

QString optionEntries(std::span<const CliOption> options)
{
    QString text;
    for (const CliOption& option : options)
        text += QStringLiteral(".TP\n.B ") + troffText(optionText(option)) + QLatin1Char('\n') +
                troffText(sentence(option.description)) + QLatin1Char('\n');
    return text;
}

QString commandEntries()
{
    QString text;
    for (const CliCommand& command : cliCommands()) {
        text += QStringLiteral(".TP\n\\fB") + troffText(command.name()) + QStringLiteral("\\fR");
        // An empty arguments string leaves the italic part out.
        if (*command.arguments)
            text += QStringLiteral(" \\fI") + troffText(QString::fromUtf8(command.arguments)) + QStringLiteral("\\fR");
        text += QLatin1Char('\n') + troffText(sentence(command.summary)) + QLatin1Char('\n');
        const QStringList paragraphs =
            QString::fromUtf8(command.details).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < paragraphs.size(); ++i)
            text += (i > 0 ? QStringLiteral(".IP\n") : QString()) + troffText(paragraphs[i]) + QLatin1Char('\n');
        if (!command.options.empty())
            text += QStringLiteral(".RS\n") + optionEntries(command.options) + QStringLiteral(".RE\n");
    }
    return text;
}

QString jsonEntries()
{
    QString text;
    for (const CliCommand& command : cliCommands()) {
        // Commands without a jsonShape are left out of this list.
        if (command.jsonShape)
            text += QStringLiteral(".TP\n.B ") + troffText(command.name()) + QLatin1Char('\n') +
                    troffText(QString::fromUtf8(command.jsonShape)) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

QString troffText(const QString& text)
{
    QString escaped = text;
    // Backslashes are escaped first; done after the minus signs, this step would turn each "\-"
    // into "\e-".
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\e")).replace(QLatin1Char('-'), QStringLiteral("\\-"));
    QStringList lines = escaped.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // A line starting with "." or "'" would be read as a request; the zero-width \& keeps it
        // text.
        if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
            line.prepend(QStringLiteral("\\&"));
    }
    return lines.join(QLatin1Char('\n'));
}

QString manPage(const QString& templateText)
{
    QString page = templateText;
    // Each marker is matched with its newline so the whole marker line goes; a marker missing from
    // the template leaves that part out.
    page.replace(QStringLiteral(".\\\" @GLOBAL_OPTIONS@\n"), optionEntries(globalOptions()));
    page.replace(QStringLiteral(".\\\" @COMMANDS@\n"), commandEntries());
    page.replace(QStringLiteral(".\\\" @JSON_SHAPES@\n"), jsonEntries());
    return page;
}

} // namespace vkm

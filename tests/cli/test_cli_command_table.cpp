// The command table is the one source of vkm-ctl's help, man page and completions: every command appears
// in each, and each command's help is its own.
#include "cli/command_help.h"
#include "cli/completion_script.h"
#include "cli/man_page.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace vkm::test {
namespace {

// Reads the man page template from the path in VKM_MAN_TEMPLATE. A failed open is recorded as a
// test failure.
QString manTemplate()
{
    QFile file(QStringLiteral(VKM_MAN_TEMPLATE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VKM_MAN_TEMPLATE;
    return QString::fromUtf8(file.readAll());
}

// What the bash completion offers for the words after "vkm-ctl", the last one being completed.
QStringList bashOffers(const QString& script, const QStringList& words)
{
    QProcess bash;
    QStringList arguments{QStringLiteral("-c"),
                          QStringLiteral(". \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _vkm_ctl; "
                                         "printf '%s\\n' \"${COMPREPLY[@]}\""),
                          QStringLiteral("bash"), script, QStringLiteral("vkm-ctl")};
    bash.start(QStringLiteral("bash"), arguments + words);
    EXPECT_TRUE(bash.waitForFinished());
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    // Skipping empty parts makes an empty reply an empty list.
    return QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(CliCommandTable, EveryCommandIsInTheOverviewAndHasItsOwnHelp)
{
    const QString overview = overviewHelp();
    for (const CliCommand& command : cliCommands()) {
        const std::string name = command.name().toStdString();
        // The overview lists each command on a line indented by two spaces and followed by a
        // space.
        EXPECT_TRUE(overview.contains(QStringLiteral("\n  ") + command.name() + QLatin1Char(' '))) << name;
        const QString help = commandHelp(command);
        EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: ") + usageLine(command) + QLatin1Char('\n'))) << name;
        // Only the first 20 characters of the summary sentence are matched.
        EXPECT_TRUE(help.contains(sentence(command.summary).left(20))) << name;
        for (const CliOption& option : command.options)
            EXPECT_TRUE(help.contains(optionText(option))) << name;
        // No other command's usage line, ended by a newline, may appear in this help.
        for (const CliCommand& other : cliCommands()) {
            if (&other != &command) {
                EXPECT_FALSE(help.contains(usageLine(other) + QLatin1Char('\n')))
                    << name << " shows " << other.name().toStdString();
            }
        }
    }
}

TEST(CliCommandTable, EveryCommandHasItsManEntry)
{
    const QString page = manPage(manTemplate());
    // The template's placeholders must all have been replaced.
    EXPECT_FALSE(page.contains(QStringLiteral("@COMMANDS@")));
    EXPECT_FALSE(page.contains(QStringLiteral("@JSON_SHAPES@")));
    EXPECT_FALSE(page.contains(QStringLiteral("@GLOBAL_OPTIONS@")));
    for (const CliCommand& command : cliCommands()) {
        // A command's entry is a .TP paragraph with its name in bold.
        const QString entry = QStringLiteral(".TP\n\\fB") + troffText(command.name()) + QStringLiteral("\\fR");
        EXPECT_TRUE(page.contains(entry)) << command.name().toStdString();
        for (const CliOption& option : command.options)
            EXPECT_TRUE(page.contains(QStringLiteral(".B ") + troffText(optionText(option)))) << option.name;
    }
}

TEST(CliCommandTable, TroffTextEscapesWhatTroffWouldTakeAsMarkup)
{
    // Dashes become \-, a backslash becomes \e, and a dot or apostrophe starting a line gets \& in
    // front, so troff does not read it as a request.
    EXPECT_EQ(troffText(QStringLiteral("--force a\\b")), QStringLiteral("\\-\\-force a\\eb"));
    EXPECT_EQ(troffText(QStringLiteral(".hidden\n'quoted")), QStringLiteral("\\&.hidden\n\\&'quoted"));
}

TEST(CliCommandTable, BashCompletesEveryCommandAndItsArguments)
{
    TempDir dir;
    const QString script = dir.write(QStringLiteral("vkm-ctl.bash"), bashCompletion().toUtf8());
    // An empty word asks for everything that can start a command line.
    const QStringList firstWords = bashOffers(script, {QString()});
    for (const CliCommand& command : cliCommands()) {
        const std::string name = command.name().toStdString();
        EXPECT_TRUE(firstWords.contains(command.words.front())) << name;
        EXPECT_TRUE(bashOffers(script, {command.words.front().left(2)}).contains(command.words.front())) << name;
        if (command.words.size() > 1) {
            EXPECT_TRUE(bashOffers(script, {command.words[0], QString()}).contains(command.words[1])) << name;
        }
        const QString first = command.completions.value(0);
        // A fixed list of first arguments must be offered exactly, in order. FILE instead asks for
        // file names and is checked separately.
        if (!first.isEmpty() && first != QLatin1String("FILE")) {
            EXPECT_EQ(bashOffers(script, command.words + QStringList{QString()}), first.split(QLatin1Char(' ')))
                << name;
        }
        for (const CliOption& option : command.options) {
            const QStringList offered = bashOffers(script, command.words + QStringList{QStringLiteral("--")});
            EXPECT_TRUE(offered.contains(QStringLiteral("--") + QLatin1String(option.name))) << name;
        }
    }
    dir.write(QStringLiteral("mouse.bin"), "x");
    // A FILE argument completes a path, here "mou" to mouse.bin.
    EXPECT_EQ(bashOffers(script, {QStringLiteral("restore"), dir.path(QStringLiteral("mou"))}),
              QStringList{dir.path(QStringLiteral("mouse.bin"))});
    // After "button 1", the twelve key numbers are offered.
    EXPECT_EQ(bashOffers(script, {QStringLiteral("button"), QStringLiteral("1"), QString()}).size(), 12);
}

TEST(CliCommandTable, ZshCompletionNamesEveryCommand)
{
    const QString script = zshCompletion();
    for (const CliCommand& command : cliCommands()) {
        // Each command's first word appears on a line indented four spaces, quoted and followed by
        // a colon. A command with completions also gets a case arm with its full name, indented
        // eight spaces.
        EXPECT_TRUE(script.contains(QStringLiteral("\n    '") + command.words.front() + QLatin1Char(':')))
            << command.name().toStdString();
        if (!command.completions.isEmpty()) {
            EXPECT_TRUE(script.contains(QStringLiteral("\n        '") + command.name() + QStringLiteral("')\n")))
                << command.name().toStdString();
        }
    }
}

} // namespace
} // namespace vkm::test

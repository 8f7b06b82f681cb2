// vkm-ctl: the mouse from a terminal. Lists, checks, backs up and restores its image, and sets every
// setting, with the real mouse or the emulated one (--emulate).
#include "cli/command_help.h"
#include "cli/command_line.h"
#include "cli/completion_script.h"
#include "cli/man_page.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

using namespace vkm;

namespace {

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

// What is wrong, and where to read how it is right.
int wrongArguments(const CliCommand* command, const QString& error)
{
    if (!error.isEmpty())
        print(stderr, QStringLiteral("vkm-ctl: %1\n").arg(error));
    if (command)
        print(stderr,
              QStringLiteral("Usage: %1\nTry 'vkm-ctl %2 --help'.\n").arg(usageLine(*command), command->name()));
    else
        print(stderr, QStringLiteral("Try 'vkm-ctl --help'.\n"));
    return 2;
}

// The generators the build runs: the man page from its template, and the shell completions.
int printGenerated(const CommandLine& line)
{
    if (line.action == CommandLine::Action::PrintCompletion) {
        if (line.value != QLatin1String("bash") && line.value != QLatin1String("zsh"))
            return wrongArguments(nullptr, QStringLiteral("--print-completion takes bash or zsh."));
        print(stdout, line.value == QLatin1String("bash") ? bashCompletion() : zshCompletion());
        return 0;
    }
    QFile file(line.value);
    if (!file.open(QIODevice::ReadOnly)) {
        print(stderr, QStringLiteral("vkm-ctl: cannot read %1: %2\n").arg(line.value, file.errorString()));
        return 1;
    }
    print(stdout, manPage(QString::fromUtf8(file.readAll())));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vkm4207x-editor"));
    const CommandLine line = parseCommandLine(app.arguments().mid(1));
    switch (line.action) {
    case CommandLine::Action::Version:
        std::printf("vkm-ctl %s\n", VKM_VERSION);
        return 0;
    case CommandLine::Action::Help:
        print(stdout, line.command ? commandHelp(*line.command) : overviewHelp());
        return 0;
    case CommandLine::Action::PrintMan:
    case CommandLine::Action::PrintCompletion:
        return printGenerated(line);
    case CommandLine::Action::Wrong:
        return wrongArguments(line.command, line.error);
    case CommandLine::Action::Run:
        break;
    }
    QString error;
    std::unique_ptr<CliContext> context = CliContext::create(line.options, &error);
    if (!context) {
        print(stderr, error + QLatin1Char('\n'));
        return 1;
    }
    const int status = context->finish(line.command->run(*context, line.arguments));
    context->out().flush();
    context->err().flush(); // the reason before the usage line
    return status == 2 ? wrongArguments(line.command, {}) : status;
}

// vkm-ctl: the mouse from a terminal. Lists, checks, backs up and restores its image, and sets every
// setting, with the real mouse or the emulated one (--emulate).
#include "cli/command_help.h"
#include "cli/command_line.h"
#include "cli/completion_script.h"
#include "cli/man_page.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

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

// False, with the reason on stderr, when what the command printed did not all reach standard output (a
// full disk, a closed pipe, /dev/full): the command must not end as a success.
bool standardOutputWritten(QTextStream& out)
{
    errno = 0;
    out.flush();
    if (out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    std::fprintf(stderr, "Cannot write to standard output: %s\n",
                 errno != 0 ? std::strerror(errno) : "the output stream failed");
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Past a file-size limit a write fails with "File too large", reported like any other failed write,
    // instead of the signal ending the program half-way.
    std::signal(SIGXFSZ, SIG_IGN);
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
    Result<std::unique_ptr<CliContext>> created = CliContext::create(line.options);
    if (!created) {
        print(stderr, created.message().in(languageTable(line.options.languageSet)) + QLatin1Char('\n'));
        return 1;
    }
    const std::unique_ptr<CliContext> context = std::move(*created);
    int status = context->finish(line.command->run(*context, line.arguments));
    context->err().flush(); // the reason before the usage line
    if (status == 0 && !standardOutputWritten(context->out()))
        status = 1;
    context->out().flush();
    return status == 2 ? wrongArguments(line.command, {}) : status;
}

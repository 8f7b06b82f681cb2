// vkm-ctl: the mouse from a terminal. Lists, checks, backs up and restores its image, with the real mouse
// or the emulated one (--emulate).
#include "cli/commands.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

using namespace vkm;

namespace {

constexpr const char* UsageHead =
    "Usage: vkm-ctl [--emulate[=STATE.bin]] [--set N] [--json] COMMAND [ARGS]\n"
    "       vkm-ctl --version | --help\n"
    "  --emulate[=STATE.bin]  use the emulated mouse; STATE.bin keeps its stored image between runs\n"
    "  --set N                language set of the texts printed (1, 2 or 3; default 2)\n"
    "  --json                 print one JSON object instead of text (shape in vkm-ctl(1))\n"
    "Commands:\n";

void printUsage(FILE* stream)
{
    std::fputs(UsageHead, stream);
    for (const CliCommand& command : cliCommands())
        std::fprintf(stream, "  %s\n", command.usage);
}

// Splits the options off the front; false on an unknown option or a bad value.
bool parseOptions(QStringList& args, CliOptions& options)
{
    while (!args.isEmpty() && args.front().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--emulate")) {
            options.emulate = true;
        } else if (option.startsWith(QLatin1String("--emulate="))) {
            options.emulate = true;
            options.stateFile = option.mid(int(sizeof("--emulate=")) - 1);
        } else if (option.startsWith(QLatin1String("--fault="))) {
            // Hidden: faults of the emulated mouse, to reproduce a report (see emulated_faults.h).
            options.faults = option.mid(int(sizeof("--fault=")) - 1);
        } else if (option == QLatin1String("--set") && !args.isEmpty()) {
            bool ok = false;
            options.languageSet = args.takeFirst().toInt(&ok);
            if (!ok || options.languageSet < 1 || options.languageSet > 3)
                return false;
        } else {
            return false;
        }
    }
    return true;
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
    QStringList args = app.arguments().mid(1);
    CliOptions options;
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        printUsage(stdout);
        return 0;
    }
    if (args.contains(QLatin1String("--version"))) {
        std::printf("vkm-ctl %s\n", VKM_VERSION);
        return 0;
    }
    // --json may also follow the command and its arguments.
    options.json = args.removeAll(QStringLiteral("--json")) > 0;
    if (!parseOptions(args, options)) {
        printUsage(stderr);
        return 2;
    }
    for (const CliCommand& command : cliCommands()) {
        if (args.mid(0, command.words.size()) != command.words)
            continue;
        QString error;
        std::unique_ptr<CliContext> context = CliContext::create(options, &error);
        if (!context) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        int status = context->finish(command.run(*context, args.mid(command.words.size())));
        context->err().flush(); // the reason before the usage line
        if (status == 0 && !standardOutputWritten(context->out()))
            status = 1;
        context->out().flush();
        if (status == 2)
            std::fprintf(stderr, "Usage: vkm-ctl %s\n", command.usage);
        return status;
    }
    printUsage(stderr);
    return 2;
}

// What a user sees of the editor, measured from outside: the real `vkm-editor --emulate` and a bare Qt window
// of the same size are started as processes on an X display (a private Xvfb when there is none), and each
// prints a marker on its first paint (VKM_BENCH_MARKERS=1). Figures: start to the first painted window (median
// of three starts), resident and proportional memory 5 s after it, CPU of all threads over IDLE_SECONDS after
// that, and for the editor the start to the emulated mouse's buttons shown. `bench_editor [IDLE_SECONDS]`.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

constexpr int StartTimeoutMs = 20000;
constexpr int MemorySettleMs = 5000;
constexpr int StartRuns = 3;

struct Figures {
    double paintedMs = -1;
    double buttonsMs = -1; // the editor only
    double residentMb = -1;
    double proportionalMb = -1;
    double idleCpuPercent = -1;
};

// A program started with the markers on, stopped when it goes out of scope.
struct Started {
    std::unique_ptr<QProcess> process;
    QElapsedTimer clock;
    double paintedMs = -1;
    double buttonsMs = -1;
    QByteArray size; // WIDTHxHEIGHT of the painted window

    Started() = default;
    Started(Started&&) = default;
    ~Started()
    {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }
};

// An X server of our own when the environment names none; stopped when the benchmark ends.
class Display {
public:
    Display()
    {
        name_ = qEnvironmentVariable("DISPLAY");
        if (!name_.isEmpty())
            return;
        for (int number = 90; number < 200; ++number) {
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            if (QFile::exists(socket) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            server_.start(QStringLiteral("Xvfb"),
                          {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            server_.waitForStarted();
            QElapsedTimer waited;
            waited.start();
            while (!QFile::exists(socket) && waited.elapsed() < 5000 && server_.state() == QProcess::Running)
                QThread::msleep(20);
            if (QFile::exists(socket)) {
                name_ = QStringLiteral(":%1").arg(number);
                return;
            }
            server_.kill();
            server_.waitForFinished();
        }
    }
    ~Display()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(3000);
        }
    }
    QString name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

// Starts `program` and waits for its first paint and, when asked, for the mouse's buttons.
std::optional<Started> start(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment, bool waitForButtons)
{
    Started started;
    started.process = std::make_unique<QProcess>();
    started.process->setProcessEnvironment(environment);
    started.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    started.clock.start();
    started.process->start(program, arguments);
    while (started.clock.elapsed() < StartTimeoutMs && started.process->state() != QProcess::NotRunning) {
        started.process->waitForReadyRead(20);
        while (started.process->canReadLine()) {
            const QByteArray line = started.process->readLine().trimmed();
            const double ms = started.clock.nsecsElapsed() / 1e6;
            if (line.startsWith("vkm-bench: painted ") && started.paintedMs < 0) {
                started.paintedMs = ms;
                started.size = line.mid(int(sizeof("vkm-bench: painted ")) - 1);
            } else if (line == "vkm-bench: buttons" && started.buttonsMs < 0) {
                started.buttonsMs = ms;
            }
        }
        if (started.paintedMs >= 0 && (!waitForButtons || started.buttonsMs >= 0))
            return started;
    }
    std::fprintf(stderr, "%s did not show %s\n", qPrintable(program),
                 started.paintedMs < 0 ? "a painted window" : "the mouse's buttons");
    return std::nullopt;
}

// Rss and Pss of every mapping of the process, in MB.
std::pair<double, double> memoryMegabytes(qint64 pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    std::pair<double, double> megabytes{-1, -1};
    if (!rollup.open(QIODevice::ReadOnly))
        return megabytes;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const double value = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
        if (line.startsWith("Rss:"))
            megabytes.first = value;
        else if (line.startsWith("Pss:"))
            megabytes.second = value;
    }
    return megabytes;
}

// User and system time of all threads of the process, in seconds (clock-tick resolution).
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of the whole line: utime and stime.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// StartRuns short starts for the start-up times, then one long run for memory and the idle cost.
std::optional<Figures> measure(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment, bool withMouse, int idleSeconds)
{
    std::vector<double> painted;
    std::vector<double> buttons;
    for (int run = 0; run < StartRuns; ++run) {
        const std::optional<Started> started = start(program, arguments, environment, withMouse);
        if (!started)
            return std::nullopt;
        painted.push_back(started->paintedMs);
        buttons.push_back(started->buttonsMs);
    }
    std::optional<Started> started = start(program, arguments, environment, withMouse);
    if (!started)
        return std::nullopt;
    const qint64 pid = started->process->processId();
    QThread::msleep(ulong(std::max<qint64>(0, qint64(started->paintedMs) + MemorySettleMs - started->clock.elapsed())));
    Figures figures;
    figures.paintedMs = median(painted);
    figures.buttonsMs = withMouse ? median(buttons) : -1;
    std::tie(figures.residentMb, figures.proportionalMb) = memoryMegabytes(pid);
    const double cpuBefore = cpuSeconds(pid);
    QElapsedTimer wall;
    wall.start();
    QThread::msleep(ulong(idleSeconds) * 1000);
    figures.idleCpuPercent = (cpuSeconds(pid) - cpuBefore) / (wall.elapsed() / 1000.0) * 100.0;
    return figures;
}

QByteArray paintedSize(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    const std::optional<Started> started = start(program, arguments, environment, false);
    return started ? started->size : QByteArray();
}

void printRow(const char* figure, double editor, double bare, const char* format)
{
    char editorText[32] = "-";
    char bareText[32] = "-";
    char ratioText[32] = "-";
    if (editor >= 0)
        std::snprintf(editorText, sizeof editorText, format, editor);
    if (bare >= 0)
        std::snprintf(bareText, sizeof bareText, format, bare);
    if (editor >= 0 && bare > 0)
        std::snprintf(ratioText, sizeof ratioText, "%.2f", editor / bare);
    std::printf("%-38s %12s %12s %8s\n", figure, editorText, bareText, ratioText);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    Display display;
    if (display.name().isEmpty()) {
        std::fprintf(stderr, "no X display, and Xvfb could not be started\n");
        return 1;
    }
    // Private runtime and settings folders: no other running editor answers in its place, no remembered choice.
    QTemporaryDir runtime;
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("VKM_BENCH_MARKERS"), QStringLiteral("1"));

    const QString editorPath = QStringLiteral(VKM_EDITOR_PATH);
    const QStringList editorArguments{QStringLiteral("--emulate"), QStringLiteral("--set"), QStringLiteral("1")};
    const QByteArray size = paintedSize(editorPath, editorArguments, environment);
    const QList<QByteArray> sides = size.split('x');
    if (sides.size() != 2)
        return 1;
    const std::optional<Figures> editor = measure(editorPath, editorArguments, environment, true, idleSeconds);
    const std::optional<Figures> bare =
        measure(QStringLiteral(VKM_BARE_WINDOW_PATH), {QString::fromLatin1(sides[0]), QString::fromLatin1(sides[1])},
                environment, false, idleSeconds);
    if (!editor || !bare)
        return 1;

    std::printf("display %s, window %s, idle period %d s\n", qPrintable(display.name()), size.constData(), idleSeconds);
    std::printf("%-38s %12s %12s %8s\n", "figure", "vkm-editor", "bare Qt", "ratio");
    printRow("start to first painted window (ms)", editor->paintedMs, bare->paintedMs, "%.0f");
    printRow("resident memory 5 s later (MB)", editor->residentMb, bare->residentMb, "%.1f");
    printRow("proportional memory 5 s later (MB)", editor->proportionalMb, bare->proportionalMb, "%.1f");
    printRow("idle CPU, all threads (% of one core)", editor->idleCpuPercent, bare->idleCpuPercent, "%.3f");
    printRow("start to the mouse's buttons (ms)", editor->buttonsMs, -1, "%.0f");
    return 0;
}

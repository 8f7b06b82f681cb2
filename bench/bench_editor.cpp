// Figures of the editor window with the shipped timing: process start to the first painted window, resident
// memory after start, CPU used while idle with no mouse, the time to a usable emulated mouse plugged in at
// start, CPU and reader wake-ups while idle with it connected, and the read-back of a whole image. Runs
// headless unless QT_QPA_PLATFORM says otherwise.
#include "device/emulated_mouse.h"
#include "gui/main_window.h"
#include "image/default_image.h"
#include "platform/hidapi_backend.h"
#include "platform/udev_hotplug.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace vkm;

namespace {

// Seconds since this process started, from the kernel's own bookkeeping (10 ms resolution).
double secondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray statText = stat.readAll();
    const QList<QByteArray> fields = statText.mid(statText.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    return upSeconds - startTicks / double(sysconf(_SC_CLK_TCK));
}

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Reports the first paint of the window it watches.
struct FirstPaint : QObject {
    double seconds = -1;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && seconds < 0)
            seconds = secondsSinceProcessStart();
        return false;
    }
};

void runFor(int ms)
{
    QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
    qApp->exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vkm4207x-editor-bench"));
    const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 60;

    // A real machine without the mouse: hidapi and udev announcements, as the editor starts.
    HidapiBackend backend;
    UdevHotplug hotplug;
    FirstPaint firstPaint;
    {
        MainWindow window(backend, Timing{}, 1, hotplug.isActive());
        QObject::connect(&hotplug, &UdevHotplug::devicesChanged, &window.monitor(), &ConnectionMonitor::devicesChanged);
        window.installEventFilter(&firstPaint);
        window.show();
        runFor(300);
        std::printf("start to first painted window: %.3f s (target: under 0.15 s)\n", firstPaint.seconds);
        std::printf("resident memory after start:   %.1f MB (target: under 60 MB)\n", residentKilobytes() / 1024.0);

        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runFor(idleSeconds * 1000);
        const double share = (cpuSeconds() - cpuBefore) / (wall.elapsed() / 1000.0) * 100.0;
        std::printf("idle CPU without a mouse over %d s: %.4f %% of one core (target: under 0.01 %%)\n", idleSeconds,
                    share);
    }

    // The emulated mouse plugged in at start, announced like a real one: start to its buttons shown, then
    // the idle cost with the mouse connected (every thread of the process counts).
    QString error;
    EmulatedMouse mouse(loadDefaultImage(1, &error).value_or(DeviceImage{}));
    mouse.setFrameLogging(false);
    QElapsedTimer toButtons;
    toButtons.start();
    MainWindow window(mouse, Timing{}, 1, true);
    window.show();
    while (window.state().noDevice && toButtons.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (window.state().noDevice || window.state().image != mouse.storedImage()) {
        std::fprintf(stderr, "the emulated mouse was not read\n");
        return 1;
    }
    std::printf("window made to the mouse's buttons shown: %.3f s (target: under 0.5 s)\n",
                toButtons.nsecsElapsed() / 1e9);
    const int wakeUps = window.eventReaderWakeUps();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(idleSeconds * 1000);
    const double share = (cpuSeconds() - cpuBefore) / (wall.elapsed() / 1000.0) * 100.0;
    std::printf("idle CPU with the mouse connected over %d s: %.4f %% of one core, %d reader wake-ups "
                "(target: under 0.01 %%, none)\n",
                idleSeconds, share, window.eventReaderWakeUps() - wakeUps);

    // The whole image from the emulated mouse into the window.
    QElapsedTimer readBack;
    readBack.start();
    window.monitor().findMouseAgain(); // search, check and read-back, as after a restart
    const double seconds = readBack.nsecsElapsed() / 1e9;
    std::printf("read-back of the whole image into the window: %.3f s (target: under 0.2 s)\n", seconds);
    return 0;
}

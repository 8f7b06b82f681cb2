// vkm-editor: the configuration editor's window.
#include "app/page_tour.h"
#include "base/language_choice.h"
#include "base/language_table.h"
#include "device/emulated_faults.h"
#include "device/emulated_mouse.h"
#include "gui/bench_markers.h"
#include "gui/freed_memory.h"
#include "gui/main_window.h"
#include "gui/single_instance.h"
#include "gui/skin.h"
#include "image/default_image.h"
#include "platform/emulated_hotplug.h"
#include "platform/hidapi_backend.h"
#include "platform/udev_hotplug.h"
#include "shell/layout_ini.h"
#include "shell/page_navigation.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QPixmapCache>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string_view>
#include <thread>

using namespace vkm;

namespace {

constexpr int DrawnPictureCacheKb = 1024;
constexpr int LargeBlockBytes = 128 * 1024;

struct Options {
    bool emulate = false;
    QString stateFile;
    QString faults;           // hidden --fault=LIST for the emulated mouse, to reproduce a report
    int setNumber = 1;        // --set, else the set chosen last
    bool engineering = false; // --engineering: the engineering page once the mouse is read
};

// `setChosenLast` is the set when the command line names none.
bool parseOptions(const QCoreApplication& app, Options& options, int setChosenLast)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Configuration editor for VKM4207x gaming mice"));
    parser.addHelpOption();
    QCommandLineOption emulate(QStringLiteral("emulate"),
                               QStringLiteral("Use the emulated mouse; with =STATE.bin it keeps its image there."),
                               QStringLiteral("STATE.bin"));
    QCommandLineOption set(QStringLiteral("set"),
                           QStringLiteral("Start in language set N (1, 2 or 3); without it, the set chosen last."),
                           QStringLiteral("N"));
    // Answered in main() before the display is opened; listed here for --help.
    QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Print the version and stop."));
    QCommandLineOption fault(QStringLiteral("fault"), QStringLiteral("Faults of the emulated mouse."),
                             QStringLiteral("LIST"));
    fault.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption engineering(QStringLiteral("engineering"),
                                   QStringLiteral("Open the engineering page (also Ctrl+Shift+E) once the mouse is "
                                                  "read."));
    parser.addOption(emulate);
    parser.addOption(set);
    parser.addOption(engineering);
    parser.addOption(fault);
    parser.addOption(version);
    // "--emulate" alone is allowed: take it out before the parser, which wants a value for it.
    QStringList arguments = app.arguments();
    options.emulate = arguments.removeAll(QStringLiteral("--emulate")) > 0;
    parser.process(arguments);
    if (parser.isSet(emulate)) {
        options.emulate = true;
        options.stateFile = parser.value(emulate);
    }
    options.faults = parser.value(fault);
    options.engineering = parser.isSet(engineering);
    if (!parser.isSet(set)) {
        options.setNumber = setChosenLast;
        return true;
    }
    bool ok = false;
    options.setNumber = parser.value(set).toInt(&ok);
    if (!ok || options.setNumber < 1 || options.setNumber > 3) {
        std::fprintf(stderr, "--set takes 1, 2 or 3\n");
        return false;
    }
    return true;
}

// The set the window will start in, as far as it can be told before the options are parsed: "--set N" or
// "--set=N", else `setChosenLast`. Only what is prepared ahead depends on it; an unusual command line gives 0,
// which prepares nothing.
int setToPrepare(int argc, char** argv, int setChosenLast)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--set" && i + 1 < argc)
            return std::atoi(argv[i + 1]);
        if (argument.starts_with("--set="))
            return std::atoi(argv[i] + 6);
    }
    return setChosenLast;
}

// What the window needs first and can be made without Qt's application: the texts and layout of its set, and
// fontconfig's configuration and font lists, which the first font would otherwise read on the main thread.
// At the program's own priority: the window waits for it, and at a lower one other programs' work on a busy
// machine would hold it up, and the window with it (an unprivileged thread cannot take a lowered priority back).
void prepareAhead(int setNumber)
{
    (void)languageTable(setNumber);
    (void)shippedLayoutDocument(setNumber);
    FcInit();
}

} // namespace

int main(int argc, char** argv)
{
    // Past a file-size limit a write fails with "File too large", shown like any other failed write,
    // instead of the signal ending the program half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    // Pictures and other large blocks get memory of their own, which goes back to the system when a page lets go
    // of them. Without a fixed threshold malloc raises it as large blocks are freed and keeps the next ones in its
    // heap, where what a page leaves behind stays resident.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    // Without a display too, as scripts and package checks ask it.
    if (std::find(argv + 1, argv + argc, std::string_view("--version")) != argv + argc) {
        std::printf("vkm-editor %s\n", VKM_VERSION);
        return 0;
    }
    const auto asked = [&](std::string_view option) { return std::find(argv + 1, argv + argc, option) != argv + argc; };
    if (asked("--help") || asked("-h") || asked("--help-all")) {
        // The help needs no window system: the parser prints it and ends the program.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("vkm-editor"));
        Options options;
        return parseOptions(app, options, 0) ? 0 : 2;
    }
    // Prepared on another thread while the display is opened; nothing of it is shared with the application being
    // made. The window waits for it before it is made: it would otherwise do the same work itself.
    // Qt takes the first thread that asks for its thread data as the application's main thread: this one asks
    // before the preparing thread makes its first object (a resource file), or the application would be made
    // outside Qt's main thread.
    (void)QThread::currentThread();
    // Named before anything asks for the settings folder, which is named after it.
    QCoreApplication::setApplicationName(QStringLiteral("vkm4207x-editor"));
    const int setChosenLast = startingSetNumber(QLocale::system());
    std::jthread preparing(prepareAhead, setToPrepare(argc, argv, setChosenLast));
    QApplication app(argc, argv);
    // The accessibility bridge connects to the session bus at the window's first caption and waits for it; the
    // connection is opened here, on another thread, while the window is made. Where there is no session bus,
    // finding that out (libdbus tries to start one) takes as long.
    const std::jthread sessionBusAhead([] { (void)QDBusConnection::sessionBus(); });
    QApplication::setApplicationDisplayName(QStringLiteral("Gaming Mouse"));
    QApplication::setApplicationVersion(QStringLiteral(VKM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(VKM_APP_ID)); // Wayland matches the window to its entry
    Options options;
    if (!parseOptions(app, options, setChosenLast))
        return 2;
    // What the first frame shows, decoded on other threads while the window is put together: the shared background
    // (the window's shape and every set's first page), the set's own and its first page's picture. Not before the
    // application exists: a picture's decoding asks for Qt's library folders, which making the application resets,
    // and a decoding thread running meanwhile could crash or leave Qt without its platform plugin.
    decodeSkinPicturesAhead({QStringLiteral("L1_BackGround"), QStringLiteral("L%1_BackGround").arg(options.setNumber),
                             pagePicture(PageGroup::Keys, options.setNumber)});

    SingleInstance instance(MainWindow::DesignCaption);
    if (instance.activateRunningInstance())
        return 0;
    instance.listen();

    std::unique_ptr<HidBackend> backend;
    std::unique_ptr<UdevHotplug> hotplug;
    if (options.emulate) {
        const Result<DeviceImage> image = loadDefaultImage(1);
        if (!image) {
            std::fprintf(stderr, "%s\n", qPrintable(logText(image.message())));
            return 1;
        }
        auto mouse = std::make_unique<EmulatedMouse>(*image);
        const Result<> ready = options.stateFile.isEmpty()
                                   ? Result<>()
                                   : mouse->attachStateFile(options.stateFile, EmulatedStateFile::Locking::EachSave);
        const Result<> faulted = ready ? applyEmulatedFaults(*mouse, options.faults) : ready;
        if (!faulted) {
            std::fprintf(stderr, "%s\n", qPrintable(logText(faulted.message())));
            return 1;
        }
        // Announced like a real mouse, so unplugging and restarts reach the notified monitor.
        hotplug = std::make_unique<UdevHotplug>(std::make_unique<EmulatedHotplugSource>(*mouse));
        backend = std::move(mouse);
    } else if (!options.faults.isEmpty()) {
        std::fprintf(stderr, "--fault needs the emulated mouse (--emulate)\n");
        return 2;
    } else {
        backend = std::make_unique<HidapiBackend>();
        hotplug = std::make_unique<UdevHotplug>();
    }

    const bool notified = hotplug && hotplug->isActive();
    preparing.join();
    MainWindow window(*backend, Timing{}, options.setNumber, notified);
    QObject::connect(&instance, &SingleInstance::activateRequested, &window, &MainWindow::activateFromAnotherStart);
    if (notified)
        QObject::connect(hotplug.get(), &UdevHotplug::devicesChanged, &window.session().monitor(),
                         &ConnectionMonitor::devicesChanged);
    QObject::connect(&window.session(), &MouseSession::mouseShown, [] { printBenchMarker("buttons"); });
    QObject::connect(&window.session(), &MouseSession::mouseLost, [] { printBenchMarker("lost"); });
    tourEveryPageWhenAsked(window);
    if (options.engineering)
        window.openEngineeringPageOnceMouseShown();
    // Qt's cache of drawn pictures would keep up to 10 MB of the standard controls of every page visited; they
    // are few and draw quickly again.
    QPixmapCache::setCacheLimit(DrawnPictureCacheKb);
    window.show();
    // What the start decoded and parsed and has let go of goes back to the system once the window is up.
    returnFreedMemorySoon();
    return app.exec();
}

// vkm-virtual-mouse: the emulated mouse as a real HID device through /dev/uhid, so the editor, vkm-ctl, hidapi,
// the hidraw driver and udev can be tried without the hardware. Control lines on standard input: dpi, profile,
// unplug, plug, quit.
#include "device/emulated_faults.h"
#include "device/timing.h"
#include "image/default_image.h"
#include "virtual_mouse/uhid_bridge.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>

using namespace vkm;

namespace {

// The kernel's user-space HID node; every event to and from the kernel goes through this one
// descriptor.
constexpr const char* UhidPath = "/dev/uhid";

// An empty stateFile means no state file is attached; faults is handed as it stands to
// applyEmulatedFaults.
struct Options {
    QString stateFile;
    QString faults;
};

bool parseOptions(const QCoreApplication& app, Options& options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes the emulated VKM4207x mouse a HID device of this machine through /dev/uhid (root, or a "
                       "udev rule that grants /dev/uhid). Lines on standard input press its buttons or take it "
                       "away: dpi, profile, unplug, plug, quit."));
    parser.addHelpOption();
    QCommandLineOption state(QStringLiteral("state"), QStringLiteral("Keep the mouse's stored image in FILE."),
                             QStringLiteral("FILE"));
    QCommandLineOption fault(QStringLiteral("fault"), QStringLiteral("Faults of the emulated mouse."),
                             QStringLiteral("LIST"));
    // Hidden from --help but still accepted on the command line.
    fault.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(state);
    parser.addOption(fault);
    // QCommandLineParser::process exits the program itself on --help or an unknown option.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "vkm-virtual-mouse takes no arguments besides its options\n");
        return false;
    }
    options.stateFile = parser.value(state);
    options.faults = parser.value(fault);
    return true;
}

void say(const char* text)
{
    std::printf("vkm-virtual-mouse: %s\n", text);
    // Flushed at once so a program reading stdout through a pipe sees "present" or "gone" without
    // waiting for a buffer to fill.
    std::fflush(stdout);
}

// Serves the kernel and the control input until "quit", the end of input after "quit", or a failure.
int serve(int uhid, UhidBridge& bridge, EmulatedMouse& mouse)
{
    bool controlOpen = true;
    // Starts from the state main has already announced, so only later changes are printed.
    bool announcedPresent = bridge.deviceCreated();
    std::string pending;
    QString reportedStateError;
    for (;;) {
        // The array is rebuilt on every pass because the presence and input descriptors change as
        // the kernel device is created or destroyed; poll ignores the -1 entries of a closed
        // control input or an absent device.
        pollfd watched[4] = {{uhid, POLLIN, 0},
                             {bridge.presenceDescriptor(), POLLIN, 0},
                             {bridge.inputDescriptor(), POLLIN, 0},
                             {controlOpen ? STDIN_FILENO : -1, POLLIN, 0}};
        // A timeout of -1 blocks until something is ready; a signal's EINTR just restarts the
        // wait.
        if (::poll(watched, 4, -1) < 0) {
            if (errno == EINTR)
                continue;
            std::perror("vkm-virtual-mouse: poll");
            return 1;
        }
        bool ok = true;
        if (watched[0].revents & POLLIN) {
            uhid_event event;
            // Each read takes one whole uhid_event; EINTR and EAGAIN are tolerated, and a zero
            // count is ignored.
            const ssize_t count = ::read(uhid, &event, sizeof event);
            if (count < 0 && errno != EINTR && errno != EAGAIN) {
                std::perror("vkm-virtual-mouse: reading /dev/uhid");
                return 1;
            }
            if (count > 0)
                ok = bridge.handle(event);
        }
        // The call comes before "&& ok" so every ready source is still served after an earlier one
        // failed.
        if (watched[1].revents & POLLIN)
            ok = bridge.followPresence() && ok;
        if (watched[2].revents & POLLIN)
            ok = bridge.forwardInput() && ok;
        // POLLHUP is included so the end of standard input is noticed even without readable data.
        if (watched[3].revents & (POLLIN | POLLHUP)) {
            char buffer[256];
            const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // A zero count is end of input and a negative one a read error; either way standard
            // input leaves the poll set from the next pass.
            if (count <= 0)
                controlOpen = false; // without control input the mouse keeps serving the kernel
            else
                pending.append(buffer, static_cast<std::size_t>(count));
            // Runs every complete line in the buffer; a trailing line without a newline stays
            // pending and is not run.
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                const std::string line = pending.substr(0, end);
                // Returns 0 at once, even with more lines pending.
                if (line == "quit")
                    return 0;
                const UhidBridge::Control result = bridge.control(line);
                if (result == UhidBridge::Control::Unknown)
                    std::fprintf(stderr, "vkm-virtual-mouse: unknown control '%s' (dpi, profile, unplug, plug, quit)\n",
                                 line.c_str());
                // An unknown control is only reported; only a kernel refusal makes the pass fail.
                ok = result != UhidBridge::Control::KernelRefused && ok;
            }
        }
        // Catches presence changes from every source above, whether kernel requests, the presence
        // signal or control lines.
        if (bridge.deviceCreated() != announcedPresent) {
            announcedPresent = bridge.deviceCreated();
            say(announcedPresent ? "present" : "gone");
        }
        if (!ok) {
            // Any refused event ends serving with status 1.
            std::fprintf(stderr, "vkm-virtual-mouse: the kernel refused an event: %s\n", std::strerror(errno));
            return 1;
        }
        // A state file error is printed only when it differs from the last one printed, so a
        // lasting error appears once.
        const QString stateError = mouse.stateFileError();
        if (stateError != reportedStateError) {
            reportedStateError = stateError;
            std::fprintf(stderr, "vkm-virtual-mouse: %s\n", qPrintable(stateError));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // With SIGPIPE ignored, writing to a closed pipe fails with EPIPE instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vkm-virtual-mouse"));
    Options options;
    // Exit status 2 is for bad usage (options, fault list); status 1 is for failures while
    // starting or serving.
    if (!parseOptions(app, options))
        return 2;

    const auto fail = [](const UserText& message, int status) {
        std::fprintf(stderr, "vkm-virtual-mouse: %s\n", qPrintable(logText(message)));
        return status;
    };
    const Result<DeviceImage> image = loadDefaultImage(1);
    if (!image)
        return fail(image.message(), 1);
    EmulatedMouse mouse(*image);
    // A long-running holder of the mouse, like the editor: other programs may use the same state file meanwhile.
    if (!options.stateFile.isEmpty()) {
        if (const Result<> attached = mouse.attachStateFile(options.stateFile, EmulatedStateFile::Locking::EachSave);
            !attached)
            return fail(attached.message(), 1);
    }
    if (const Result<> applied = applyEmulatedFaults(mouse, options.faults); !applied)
        return fail(applied.message(), 2);
    // Back from a restart half-way through the program's first wait after the restart command, like the mouse.
    const Timing timing;
    mouse.setRestartDelay(timing.restartStep * timing.restartSteps[1] / 2);

    // O_CLOEXEC keeps the uhid descriptor from leaking into any program this process starts.
    const int uhid = ::open(UhidPath, O_RDWR | O_CLOEXEC);
    if (uhid < 0) {
        // errno is saved before fprintf, which may change it.
        const int openError = errno;
        std::fprintf(stderr, "vkm-virtual-mouse: %s cannot be opened: %s\n", UhidPath, std::strerror(openError));
        if (openError == EACCES || openError == EPERM)
            std::fprintf(stderr, "Run it as root, or give yourself /dev/uhid with a udev rule (see the README).\n");
        else if (openError == ENOENT)
            std::fprintf(stderr, "Load the driver first: sudo modprobe uhid\n");
        return 1;
    }
    // The sink counts as success only when the whole event was written; a short write is a
    // refusal.
    UhidBridge bridge(mouse, [uhid](const uhid_event& event) {
        return ::write(uhid, &event, sizeof event) == static_cast<ssize_t>(sizeof event);
    });
    // Creates the kernel device now if the mouse is already present; if it is absent, nothing is
    // sent and "gone" is announced.
    if (!bridge.followPresence()) {
        std::fprintf(stderr, "vkm-virtual-mouse: the kernel refused the device: %s\n", std::strerror(errno));
        ::close(uhid);
        return 1;
    }
    say(bridge.deviceCreated() ? "present" : "gone");
    const int status = serve(uhid, bridge, mouse);
    ::close(uhid); // the kernel removes the device
    return status;
}

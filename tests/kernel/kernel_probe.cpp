// Watches the real system for the kernel test (guest_steps.sh), printing what it sees:
//   kernel-probe events   the mouse's event reports through hidapi and the event reader: "listening" once the
//                         mouse is open, then "dpi" or "profile" for the first refresh the reader asks for
//   kernel-probe hotplug  hidraw nodes coming and going through libudev's monitor: "listening", then
//                         "remove NODE" and "add NODE" until a node was removed and one added
// Each gives up after the seconds given as its second argument (exit 1).
#include "device/emulated_mouse.h"
#include "device/event_reader.h"
#include "device/hid_link.h"
#include "platform/hidapi_backend.h"
#include "platform/udev_hotplug.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>

using namespace vkm;

namespace {

void say(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

int watchEvents(int seconds)
{
    int argc = 1;
    char name[] = "kernel-probe";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    HidapiBackend backend;
    HidLink link(backend);
    std::uint32_t version = 0;
    if (!link.findDevice(EmulatedMouse::DefaultVendorId, EmulatedMouse::DefaultProductId, version)) {
        say("the mouse was not found: " + backend.lastError());
        return 1;
    }
    std::atomic<bool> statusRefresh{false};
    const Timing timing;
    EventReader reader(link, timing, &app,
                       {[] {
                            say("dpi");
                            QCoreApplication::exit(0);
                        },
                        [] {
                            say("profile");
                            QCoreApplication::exit(0);
                        }},
                       statusRefresh);
    reader.start();
    say("listening");
    QTimer::singleShot(seconds * 1000, [] {
        say("no refresh came");
        QCoreApplication::exit(1);
    });
    return QCoreApplication::exec();
}

int watchHotplug(int seconds)
{
    const std::unique_ptr<HotplugSource> source = openUdevSource();
    if (!source) {
        say("udev's monitor could not be opened");
        return 1;
    }
    say("listening");
    bool removed = false;
    bool added = false;
    pollfd watched{source->descriptor(), POLLIN, 0};
    while (!(removed && added)) {
        if (::poll(&watched, 1, seconds * 1000) <= 0) {
            say("no further event came");
            return 1;
        }
        while (const std::optional<HotplugEvent> event = source->receive()) {
            if (!changesHidInterfaces(*event))
                continue;
            say(event->action + " " + event->node);
            removed = removed || event->action == "remove";
            added = added || (removed && event->action == "add");
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc == 3 ? std::atoi(argv[2]) : 0;
    if (seconds > 0 && std::strcmp(argv[1], "events") == 0)
        return watchEvents(seconds);
    if (seconds > 0 && std::strcmp(argv[1], "hotplug") == 0)
        return watchHotplug(seconds);
    std::fprintf(stderr, "usage: kernel-probe events|hotplug SECONDS\n");
    return 2;
}

#include "platform/x11_input_capture.h"

#include "platform/virtual_keys.h"

#include <QSocketNotifier>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <optional>

namespace vkm {

namespace {

// X button numbers: 1 left, 2 middle, 3 right, 4..7 the wheels (not recorded), 8 back, 9 forward.
std::optional<macro::MouseButton> buttonOfX11(int number)
{
    switch (number) {
    case 1:
        return macro::MouseButton::Left;
    case 2:
        return macro::MouseButton::Middle;
    case 3:
        return macro::MouseButton::Right;
    case 8:
        return macro::MouseButton::Backward;
    case 9:
        return macro::MouseButton::Forward;
    default:
        return std::nullopt;
    }
}

} // namespace

struct X11InputCapture::Connection {
    Display* display = nullptr;
    int opcode = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    ~Connection()
    {
        notifier.reset();
        if (display)
            XCloseDisplay(display);
    }
};

X11InputCapture::X11InputCapture(QString displayName, QObject* parent)
    : InputCapture(parent), displayName_(std::move(displayName))
{
}

X11InputCapture::~X11InputCapture() = default;

bool X11InputCapture::start()
{
    if (connection_)
        return true;
    auto connection = std::make_unique<Connection>();
    const QByteArray name = displayName_.toLocal8Bit();
    connection->display = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
    if (!connection->display) {
        problem_ = QStringLiteral("no X display to capture input from");
        return false;
    }
    int event = 0;
    int error = 0;
    // From XInput 2.1 on, raw events reach the root window while another client holds a grab (the implicit grab
    // of a click over its window); under 2.0 the releases of such clicks would be lost.
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(connection->display, "XInputExtension", &connection->opcode, &event, &error) ||
        XIQueryVersion(connection->display, &major, &minor) != Success) {
        problem_ = QStringLiteral("the X display has no XInput 2");
        return false;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XIEventMask mask{XIAllMasterDevices, int(sizeof(bits)), bits};
    XISelectEvents(connection->display, DefaultRootWindow(connection->display), &mask, 1);
    XSync(connection->display, False);

    connection->notifier =
        std::make_unique<QSocketNotifier>(ConnectionNumber(connection->display), QSocketNotifier::Read);
    connect(connection->notifier.get(), &QSocketNotifier::activated, this, &X11InputCapture::readEvents);
    connection_ = std::move(connection);
    problem_.clear();
    return true;
}

void X11InputCapture::stop()
{
    connection_.reset();
}

void X11InputCapture::readEvents()
{
    // Events that arrive on the socket while they are handled are read in the same pass; XPending reads the
    // socket without blocking.
    while (connection_ && XPending(connection_->display) > 0) {
        XEvent event;
        XNextEvent(connection_->display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != connection_->opcode ||
            !XGetEventData(connection_->display, cookie))
            continue;
        const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
        const int evtype = cookie->evtype;
        const int detail = raw->detail;
        XFreeEventData(connection_->display, cookie);
        switch (evtype) {
        case XI_RawKeyPress:
        case XI_RawKeyRelease:
            emit keyChanged(virtualKeyOfX11Keycode(unsigned(detail)), evtype == XI_RawKeyPress);
            break;
        case XI_RawButtonPress:
        case XI_RawButtonRelease:
            if (const auto button = buttonOfX11(detail))
                emit buttonChanged(*button, evtype == XI_RawButtonPress);
            break;
        default:
            break;
        }
    }
}

} // namespace vkm

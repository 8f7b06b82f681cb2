/*
 * Watches an X display for the top-level window of one process and notes when it is mapped, its
 * size, and when it is first drawn into. The constructor connects, checks for DAMAGE, interns
 * _NET_WM_PID and listens to the root's substructure events. follow then names the process and
 * clears what was seen, and readEvents must be called repeatedly while it starts. readEvents puts
 * a damage object on every created window and takes the first mapped window whose pid property
 * matches. A failure in the constructor leaves error_ set.
 */
#include "window_watch.h"

#include <cstdlib>
#include <cstring>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace bench {

namespace {
// Frees an xcb reply when it goes out of scope; a null reply is allowed and tests false.
template <typename Reply> struct Freed {
    Reply* reply;
    ~Freed() { std::free(reply); }
    Reply* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};
} // namespace

WindowWatch::WindowWatch(const std::string& display)
{
    connection_ = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns a connection object even on failure, and has_error is the way to tell.
    if (xcb_connection_has_error(connection_)) {
        error_ = "cannot open display " + display;
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) {
        error_ = "the display has no DAMAGE extension";
        return;
    }
    damageEvent_ = damage->first_event;
    // The version request is needed before DAMAGE requests are made; its reply is only checked to
    // see that one came.
    Freed<xcb_damage_query_version_reply_t> version{xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr)};
    const char pidName[] = "_NET_WM_PID";
    Freed<xcb_intern_atom_reply_t> atom{
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof pidName - 1, pidName), nullptr)};
    if (!version || !atom) {
        error_ = "the display did not answer";
        return;
    }
    pidAtom_ = atom->atom;
    // Creation and mapping of the root's children: the top-level windows, there being no window manager.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
}

WindowWatch::~WindowWatch()
{
    if (connection_)
        xcb_disconnect(connection_);
}

int WindowWatch::fileDescriptor() const
{
    return xcb_get_file_descriptor(connection_);
}

void WindowWatch::follow(pid_t pid)
{
    pid_ = pid;
    // A window_ of 0 lets windowMapped take the next matching window, and the cleared seen_ drops
    // the previous program's times.
    window_ = 0;
    seen_ = {};
}

void WindowWatch::readEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const Clock::time_point at = Clock::now();
        // The top bit only marks events sent with SendEvent; masking it off lets those match too.
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Followed from its creation, so its first drawing is reported wherever it comes.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            // At the non-empty level a window reports once when its damage goes from empty to
            // non-empty, so later drawing stays silent until it is subtracted.
            xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection_);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            windowMapped(mapped->window, mapped->override_redirect, at);
        } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            // Only the first damage of the followed window counts; damage on other windows is
            // still subtracted.
            if (window_ != 0 && damaged->drawable == window_ && !seen_.painted)
                seen_.painted = at;
            // Armed again for the next drawing of any window.
            xcb_damage_subtract(connection_, damaged->damage, XCB_NONE, XCB_NONE);
            xcb_flush(connection_);
        }
        std::free(event);
    }
}

void WindowWatch::windowMapped(unsigned window, bool overrideRedirect, Clock::time_point at)
{
    // Skipped: every window after the first match, override-redirect windows, any window while no
    // process is followed, and a pid that differs or is absent (windowPid gives 0).
    if (window_ != 0 || overrideRedirect || pid_ == 0 || windowPid(window) != pid_)
        return;
    window_ = window;
    seen_.mapped = at;
    Freed<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr)};
    if (geometry) {
        seen_.width = geometry->width;
        seen_.height = geometry->height;
    }
}

pid_t WindowWatch::windowPid(unsigned window)
{
    Freed<xcb_get_property_reply_t> property{xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr)};
    if (!property || xcb_get_property_value_length(property.reply) != 4)
        return 0;
    uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(property.reply), sizeof pid);
    return pid_t(pid);
}

} // namespace bench

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

struct xcb_connection_t;

namespace bench {

using Clock = std::chrono::steady_clock;

// What the X server saw of one program's window: when it was mapped and when the program first drew into it.
struct WindowSeen {
    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> painted; // the first drawing after the map: the first frame arriving
    int width = 0;
    int height = 0;
};

// Watches an X display from outside the programs started on it: every top-level window created there is
// followed through the DAMAGE extension, and the first one mapped by the process `pid` (its _NET_WM_PID) is
// the one whose map and first drawing are reported. The same for any program, so no program times itself.
class WindowWatch {
public:
    explicit WindowWatch(const std::string& display);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Empty when the display could not be watched, else why not.
    const std::string& error() const { return error_; }
    int fileDescriptor() const;

    // Starts following the next window of `pid`; what was seen before is forgotten.
    void follow(pid_t pid);
    // Takes every event the server has sent, stamped with the time it is read.
    void readEvents();
    const WindowSeen& seen() const { return seen_; }

private:
    void windowMapped(unsigned window, bool overrideRedirect, Clock::time_point at);
    pid_t windowPid(unsigned window);

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    unsigned pidAtom_ = 0;
    int damageEvent_ = -1;
    pid_t pid_ = 0;
    unsigned window_ = 0;
    WindowSeen seen_;
    std::string error_;
};

} // namespace bench

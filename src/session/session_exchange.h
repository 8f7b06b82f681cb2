#pragma once

#include "device/connection_monitor.h"
#include "device/exchange_hooks.h"
#include "device/write_journal.h"
#include "image/write_result.h"

#include <functional>
#include <optional>

namespace vkm {

// What the user sees while the mouse is being read or written: the window's loading window.
class LoadingIndicator {
public:
    virtual ~LoadingIndicator() = default;
    // Shown centred over the main window.
    virtual void showCentred() = 0;
    // Taken away, at once or as soon as the window system has shown it.
    virtual void dismiss() = 0;
    // Neither on screen nor on its way there or away.
    virtual bool gone() const = 0;
};

// The session's side of a device exchange: the loading indicator between reports, the message loop kept
// running, and one guard so that nothing the message loop dispatches meanwhile starts a second exchange.
class SessionExchange : public ExchangeHooks {
public:
    // `loading` may be null (no window): nothing is shown then.
    explicit SessionExchange(LoadingIndicator* loading) : loading_(loading) {}

    void showLoading() override;
    // Between reports: while one of the session's exchanges runs, the loading indicator stays up until that
    // exchange ends (hiding and showing it again between reports would leave window managers with an
    // unmapped window); otherwise it goes at once.
    void hideLoading() override;
    // The exchange is over as far as the user is concerned: the loading indicator goes now.
    void finishLoading();
    // Before a question: the loading indicator is taken away and the window system has taken it off the screen.
    void clearLoading();
    void pause(std::chrono::milliseconds duration) override;
    std::chrono::milliseconds waitForDeviceChange(std::chrono::milliseconds limit,
                                                  std::chrono::milliseconds pollStep) override;
    // The monitor is told of device changes (udev): waits for a device end when one is announced.
    void followAnnouncements(ConnectionMonitor* monitor) { announcer_ = monitor; }

    // True while an exchange runs: device-writing handlers do nothing then.
    bool busy() const { return depth_ > 0; }
    // The journal of the session's writes: emptied when an exchange starts, so after one it holds that
    // exchange's writes.
    void keepJournal(WriteJournal* journal) { journal_ = journal; }
    // Called when the outermost exchange begins and when it has ended.
    void onOutermost(std::function<void()> begun, std::function<void()> ended)
    {
        begun_ = std::move(begun);
        ended_ = std::move(ended);
    }

    // Marks an exchange for as long as it lives; handlers check busy() before starting one of their own.
    class Scope {
    public:
        explicit Scope(SessionExchange& exchange) : exchange_(exchange) { exchange_.enter(); }
        ~Scope() { exchange_.leave(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SessionExchange& exchange_;
    };

private:
    void enter();
    void leave();
    void runMessageLoop();
    // Runs the message loop for `duration` (or until a device change is announced when asked), in one wait.
    void runMessageLoopFor(std::chrono::milliseconds duration, bool endOnAnnouncement);
    void dismissLoading();

    LoadingIndicator* loading_;
    int depth_ = 0;
    ConnectionMonitor* announcer_ = nullptr;
    WriteJournal* journal_ = nullptr;
    std::function<void()> begun_;
    std::function<void()> ended_;
};

// Runs `change` as one exchange: nothing (and no result) while another exchange runs.
std::optional<WriteResult> runWrite(SessionExchange& exchange, const std::function<WriteResult()>& change);

} // namespace vkm

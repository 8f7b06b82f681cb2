#pragma once

#include "device/connection_monitor.h"
#include "device/exchange_hooks.h"
#include "device/write_journal.h"
#include "gui/loading_window.h"
#include "image/write_result.h"

#include <functional>
#include <optional>

namespace vkm {

// The window's side of a device exchange: the loading window between reports, the message loop kept
// running, and one guard so that nothing the message loop dispatches meanwhile starts a second exchange.
class WindowExchange : public ExchangeHooks {
public:
    explicit WindowExchange(QWidget* mainWindow);

    void showLoading() override;
    // Between reports: while one of the window's exchanges runs, the loading window stays up until that
    // exchange ends (hiding and showing it again between reports would leave window managers with an
    // unmapped window); otherwise it goes at once.
    void hideLoading() override;
    // The window's exchange is over as far as the user is concerned: the loading window goes now.
    void finishLoading();
    // Before a question: the loading window is taken away and the window system has taken it off the screen.
    void clearLoading();
    void pause(std::chrono::milliseconds duration) override;
    std::chrono::milliseconds waitForDeviceChange(std::chrono::milliseconds limit,
                                                  std::chrono::milliseconds pollStep) override;
    // The monitor is told of device changes (udev): waits for a device end when one is announced.
    void followAnnouncements(ConnectionMonitor* monitor) { announcer_ = monitor; }

    // True while an exchange runs: device-writing handlers do nothing then.
    bool busy() const { return depth_ > 0; }
    // The journal of the window's writes: emptied when an exchange starts, so after one it holds that
    // exchange's writes.
    void keepJournal(WriteJournal* journal) { journal_ = journal; }

    // Marks an exchange for as long as it lives; handlers check busy() before starting one of their own.
    class Scope {
    public:
        explicit Scope(WindowExchange& exchange) : exchange_(exchange)
        {
            if (exchange_.depth_++ == 0 && exchange_.journal_)
                exchange_.journal_->clear();
        }
        ~Scope()
        {
            if (--exchange_.depth_ == 0)
                exchange_.loading_.dismiss();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WindowExchange& exchange_;
    };

    LoadingWindow& loadingWindow() { return loading_; }

private:
    void runMessageLoop();
    // Runs the message loop for `duration` (or until `endEarly` when given), in one wait.
    void runMessageLoopFor(std::chrono::milliseconds duration, bool endOnAnnouncement);

    LoadingWindow loading_;
    int depth_ = 0;
    ConnectionMonitor* announcer_ = nullptr;
    WriteJournal* journal_ = nullptr;
};

// Runs `change` as one exchange of the window: nothing (and no result) while another exchange runs.
std::optional<WriteResult> runWrite(WindowExchange& exchange, const std::function<WriteResult()>& change);

} // namespace vkm

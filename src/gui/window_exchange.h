#pragma once

#include "device/exchange_hooks.h"
#include "gui/loading_window.h"

namespace vkm {

// The window's side of a device exchange: the loading window between reports, the message loop kept
// running, and one guard so that nothing the message loop dispatches meanwhile starts a second exchange.
class WindowExchange : public ExchangeHooks {
public:
    explicit WindowExchange(QWidget* mainWindow);

    void showLoading() override;
    void hideLoading() override;
    void pause(std::chrono::milliseconds duration) override;

    // True while an exchange runs: device-writing handlers do nothing then.
    bool busy() const { return depth_ > 0; }

    // Marks an exchange for as long as it lives; `acquired()` is false when another was already running,
    // and the caller must then do nothing.
    class Scope {
    public:
        explicit Scope(WindowExchange& exchange) : exchange_(exchange), acquired_(exchange.depth_ == 0)
        {
            ++exchange_.depth_;
        }
        ~Scope() { --exchange_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        bool acquired() const { return acquired_; }

    private:
        WindowExchange& exchange_;
        bool acquired_;
    };

    LoadingWindow& loadingWindow() { return loading_; }

private:
    LoadingWindow loading_;
    int depth_ = 0;
};

} // namespace vkm

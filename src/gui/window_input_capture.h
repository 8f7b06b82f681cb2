#pragma once

#include "platform/input_capture.h"

namespace vkm {

// Capture of what reaches the program's own windows, for sessions without an X display to capture from
// (a Wayland session gives no program the input of others).
class WindowInputCapture : public InputCapture {
    Q_OBJECT
public:
    using InputCapture::InputCapture;

    bool start() override;
    void stop() override;
    bool systemWide() const override { return false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool running_ = false;
};

} // namespace vkm

#pragma once

#include "platform/input_capture.h"

#include <memory>

namespace vkm {

// System-wide capture through the X server's XInput2 raw events: every key and button of every keyboard
// and pointer, whichever window has the focus. It opens its own connection to the display and reads it
// when the connection's socket has data (no polling); keys are X keycodes mapped to virtual-key codes.
// Without an X display (or without XInput 2), start() fails and says so; nothing blocks or crashes.
class X11InputCapture : public InputCapture {
    Q_OBJECT
public:
    // `displayName` empty: the DISPLAY of the environment.
    explicit X11InputCapture(QString displayName = {}, QObject* parent = nullptr);
    ~X11InputCapture() override;

    bool start() override;
    void stop() override;
    bool systemWide() const override { return true; }

private:
    void readEvents();

    struct Connection;
    QString displayName_;
    std::unique_ptr<Connection> connection_;
};

} // namespace vkm

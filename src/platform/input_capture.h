#pragma once

#include "macros/macro_recorder.h"

#include <QObject>

namespace vkm {

// Where recorded input comes from: keys as virtual-key codes and mouse buttons, as presses and releases,
// delivered on the thread that owns the capture.
class InputCapture : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // True when input is being delivered; false with `problem()` saying why not.
    [[nodiscard]] virtual bool start() = 0;
    virtual void stop() = 0;
    // Whether keys and buttons pressed in other windows arrive too.
    virtual bool systemWide() const = 0;
    QString problem() const { return problem_; }

signals:
    void keyChanged(int virtualKey, bool pressed);
    void buttonChanged(vkm::macro::MouseButton button, bool pressed);

protected:
    QString problem_;
};

} // namespace vkm

namespace vkm {

// Feeds what `capture` delivers into `recorder` for as long as `context` lives.
inline void connectRecorder(InputCapture& capture, macro::MacroRecorder& recorder, QObject* context)
{
    QObject::connect(&capture, &InputCapture::keyChanged, context, [&recorder](int virtualKey, bool pressed) {
        pressed ? recorder.keyPressed(virtualKey) : recorder.keyReleased(virtualKey);
    });
    QObject::connect(&capture, &InputCapture::buttonChanged, context,
                     [&recorder](macro::MouseButton button, bool pressed) {
                         pressed ? recorder.buttonPressed(button) : recorder.buttonReleased(button);
                     });
}

} // namespace vkm

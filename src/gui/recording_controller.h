#pragma once

#include "macros/macro_recorder.h"

#include <QObject>
#include <functional>
#include <memory>

namespace vkm {

class CaptionLabel;
class InputCapture;

// Recording keys and mouse buttons into a script, for the macro page and the fire recording editor: the
// capture (system-wide when the desktop allows it, else the window's own) runs only while recording, and
// the recorder's placed lines and its request to stop arrive as signals.
class RecordingController : public QObject {
    Q_OBJECT
public:
    explicit RecordingController(QObject* parent);
    ~RecordingController() override;

    // Starts capturing and records into `script`, which must live until stop().
    void start(QStringList& script, const macro::MacroRecorder::Setup& setup);
    // Stops recording and capturing; nothing when not recording.
    void stop();
    bool recording() const { return recorder_.recording(); }
    // The recording reached the script's limit; cleared by clearOverflow.
    bool overflowed() const { return recorder_.overflowed(); }
    void clearOverflow() { recorder_.clearOverflow(); }
    // While the pointer is over `button`, a left click is not recorded: it is the click that stops recording.
    void ignoreClicksOn(CaptionLabel* button);

signals:
    // A line was placed at `row` of the script.
    void linePlaced(int row);
    // The script is full: the owner stops recording (delivered after the event that filled it).
    void stopRequested();
    // Keys and buttons are taken from the program's window only: the desktop offers no system-wide capture.
    void windowCaptureOnly();

private:
    void startCapture();

    macro::MacroRecorder recorder_;
    std::unique_ptr<InputCapture> capture_;
};

// How recording makes its system-wide capture: the X11 one, unless a test puts its own in (an empty maker puts
// the X11 one back).
void setSystemInputCaptureMaker(std::function<std::unique_ptr<InputCapture>()> maker);

} // namespace vkm

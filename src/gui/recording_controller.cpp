#include "gui/recording_controller.h"

#include "gui/image_pair.h"
#include "gui/window_input_capture.h"
#include "platform/x11_input_capture.h"

namespace vkm {

namespace {
std::function<std::unique_ptr<InputCapture>()>& systemCaptureMaker()
{
    static std::function<std::unique_ptr<InputCapture>()> maker;
    return maker;
}

std::unique_ptr<InputCapture> makeSystemCapture()
{
    if (const auto& maker = systemCaptureMaker())
        return maker();
    return std::make_unique<X11InputCapture>();
}
} // namespace

void setSystemInputCaptureMaker(std::function<std::unique_ptr<InputCapture>()> maker)
{
    systemCaptureMaker() = std::move(maker);
}

RecordingController::RecordingController(QObject* parent) : QObject(parent)
{
    recorder_.linePlaced = [this](int row) { emit linePlaced(row); };
    recorder_.stopRequested = [this] {
        QMetaObject::invokeMethod(this, &RecordingController::stopRequested, Qt::QueuedConnection);
    };
}

RecordingController::~RecordingController() = default;

void RecordingController::startCapture()
{
    // The capture of an earlier recording starts again. One that no longer can (the system-wide capture lost
    // its display) is chosen afresh, as for the first recording, rather than recording with no capture.
    if (capture_ && capture_->start())
        return;
    capture_.reset();
    auto system = makeSystemCapture();
    if (system->start()) {
        capture_ = std::move(system);
    } else {
        capture_ = std::make_unique<WindowInputCapture>();
        (void)capture_->start(); // the window's own capture always starts
        emit windowCaptureOnly();
    }
    connectRecorder(*capture_, recorder_, this);
}

void RecordingController::start(QStringList& script, const macro::MacroRecorder::Setup& setup)
{
    startCapture();
    recorder_.start(script, setup);
}

void RecordingController::stop()
{
    if (!recorder_.recording())
        return;
    recorder_.stop();
    capture_->stop();
}

void RecordingController::ignoreClicksOn(CaptionLabel* button)
{
    connect(button, &CaptionLabel::entered, this, [this] { recorder_.setIgnoreLeftButton(true); });
    connect(button, &CaptionLabel::left, this, [this] { recorder_.setIgnoreLeftButton(false); });
}

} // namespace vkm

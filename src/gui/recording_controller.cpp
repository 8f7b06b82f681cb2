#include "gui/recording_controller.h"

#include "gui/image_pair.h"
#include "gui/window_input_capture.h"
#include "platform/x11_input_capture.h"

namespace vkm {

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
    if (capture_) {
        capture_->start();
        return;
    }
    auto system = std::make_unique<X11InputCapture>();
    if (system->start()) {
        capture_ = std::move(system);
    } else {
        capture_ = std::make_unique<WindowInputCapture>();
        capture_->start();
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

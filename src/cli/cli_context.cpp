/*
 * Builds the context every vkm-ctl command runs in, and the steps commands share on top of it.
 * create loads the default header, picks a backend (the emulated mouse, with its state file,
 * faults and shortened timing, or the hidapi backend on the real device) and hands it to the
 * private constructor, which stacks the link and memory commands on it. readImage and restartMouse
 * both go through connectMouse, which searches and then runs the device check. finish turns an
 * emulated state file error into a failing exit status.
 */
#include "cli/cli_context.h"

#include "device/emulated_faults.h"
#include "device/udev_rule.h"
#include "platform/hidapi_backend.h"

#include <QCoreApplication>

namespace vkm {

namespace {

// Accepted codes of the shipped layout (Rev_Manu_ID, Rev_Pro_ID of its [org] section).
constexpr CodePair ShippedLayoutPairB{0, 0};

// Vendor and product codes as four upper-case hexadecimal digits each: 0x1a2b and 0x3c4d give
// "1A2B:3C4D".
QString idText(std::uint32_t vendorId, std::uint32_t productId)
{
    return QStringLiteral("%1:%2")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

Result<std::unique_ptr<CliContext>> CliContext::create(const CliOptions& options)
{
    const Result<DefaultHeader> header = loadDefaultHeader();
    if (!header)
        return failure(header.message());
    Timing timing;
    std::unique_ptr<HidBackend> backend;
    if (options.emulate) {
        // State file and faults are applied in that order, and a failure in either ends create.
        const Result<DeviceImage> image = loadDefaultImage(1);
        if (!image)
            return failure(image.message());
        auto mouse = std::make_unique<EmulatedMouse>(*image);
        if (!options.stateFile.isEmpty()) {
            if (const Result<> attached =
                    mouse->attachStateFile(options.stateFile, EmulatedStateFile::Locking::WholeRun);
                !attached)
                return failure(attached.message());
        }
        if (const Result<> applied = applyEmulatedFaults(*mouse, options.faults); !applied)
            return failure(applied.message());
        // Every wait shrinks by emulatedSpeedUp before the restart delay is taken from it: a
        // scaled step of 100 with restartSteps[1] of 4 gives 100*4/2 = 200.
        timing = timing.scaledDown(options.emulatedSpeedUp);
        // Back from a restart half-way through the first wait after the restart command, like a real mouse.
        mouse->setRestartDelay(timing.restartStep * timing.restartSteps[1] / 2);
        backend = std::move(mouse);
    } else if (!options.faults.isEmpty()) {
        return failure(UserText::plain(QStringLiteral("--fault needs the emulated mouse (--emulate)")));
    } else {
        backend = std::make_unique<HidapiBackend>(options.sysfsRoot);
    }
    // The constructor is private, so make_unique cannot reach it and new is used.
    return std::unique_ptr<CliContext>(new CliContext(options, std::move(backend), *header, timing));
}

// link_ is built on *backend_ and memory_ on link_, hooks_ and timing_, so their declaration
// order, which sets the order of initialisation, must keep those members first.
CliContext::CliContext(const CliOptions& options, std::unique_ptr<HidBackend> backend, const DefaultHeader& header,
                       const Timing& timing)
    : options_(options), backend_(std::move(backend)), header_(header), timing_(timing), link_(*backend_),
      memory_(link_, hooks_, timing_), out_(stdout), err_(stderr)
{
    // Null with the hidapi backend, so finish asks only the emulated mouse for a state file error.
    emulated_ = dynamic_cast<EmulatedMouse*>(backend_.get());
}

CliContext::~CliContext() = default;

AcceptedCodes CliContext::acceptedCodes() const
{
    return {header_.pairA, ShippedLayoutPairB};
}

bool CliContext::isMouse(const HidInterfaceInfo& info) const
{
    return info.vendorId == header_.vendorId && info.productId == header_.productId &&
           info.featureReportLength == FeatureReportLength;
}

bool CliContext::search()
{
    std::uint32_t version = 0;
    if (link_.findDevice(header_.vendorId, header_.productId, version))
        return true;
    if (link_.permissionDenied()) {
        err_ << "The mouse (" << idText(header_.vendorId, header_.productId)
             << ") is attached, but this user may not open it.\n"
                "The udev rule grants access to the person at the desk: "
             << UdevRuleInstallCommand << ". 'vkm-ctl doctor' tells more.\n";
    } else {
        err_ << "No VKM4207x mouse found (looked for " << idText(header_.vendorId, header_.productId)
             << "). Is it plugged in? 'vkm-ctl doctor' tells why it is not found; --emulate uses the emulated "
                "mouse.\n";
    }
    err_.flush();
    return false;
}

bool CliContext::connectMouse()
{
    if (!search())
        return false;
    // Kept even when the mouse is rejected; later steps read the memory type from lastCheck().
    lastCheck_ = checkDeviceInfo(memory_, header_.configuredMemoryType, acceptedCodes());
    if (lastCheck_.outcome != DeviceCheckOutcome::Accepted) {
        err_ << "The mouse was found but not accepted: " << deviceCheckOutcomeText(lastCheck_.outcome) << ".\n";
        err_.flush();
        return false;
    }
    return true;
}

bool CliContext::readImage(DeviceImage& image)
{
    if (!connectMouse())
        return false;
    // Every fetch must come back whole; a probe afterwards tells a complete read from a mouse lost at the end.
    const FailureWatch watch(link_);
    if (!memory_.readStored(0, image) || !memory_.queryDeviceInfo() || watch.failed()) {
        err_ << "The mouse did not answer properly while its image was read ("
             << (watch.failed() ? watch.reason() : QStringLiteral("the read could not start")) << ").\n";
        err_.flush();
        return false;
    }
    return true;
}

int CliContext::finish(int status)
{
    const QString stateError = emulated_ ? emulated_->stateFileError() : QString();
    if (stateError.isEmpty())
        return status;
    err_ << stateError << "\n";
    err_.flush();
    // Only success is turned into 1; a failing status stays: finish(2) with an error gives 2,
    // finish(0) gives 1.
    return status == 0 ? 1 : status;
}

QIODevice& CliContext::standardInput()
{
    // Opened at first use unless setStandardStreams put a device in place; stdin_ owns the QFile,
    // input_ only points at the device in use.
    if (!input_) {
        stdin_ = std::make_unique<QFile>();
        (void)stdin_->open(stdin, QIODevice::ReadOnly); // a failed open reads as an empty input
        input_ = stdin_.get();
    }
    return *input_;
}

QIODevice& CliContext::standardOutput()
{
    if (!output_) {
        stdout_ = std::make_unique<QFile>();
        (void)stdout_->open(stdout, QIODevice::WriteOnly); // a failed open is reported by the write
        output_ = stdout_.get();
    }
    return *output_;
}

// The devices are not owned here; a null pointer makes the next call open stdin or stdout instead.
void CliContext::setStandardStreams(QIODevice* input, QIODevice* output)
{
    input_ = input;
    output_ = output;
}

bool CliContext::restartMouse()
{
    bool back = false;
    // back stays false when restartDevice never runs the callback.
    memory_.restartDevice([this, &back] { back = connectMouse(); });
    return back;
}

int CliContext::fail(const QString& message)
{
    err_ << message << "\n";
    err_.flush();
    return 1;
}

} // namespace vkm

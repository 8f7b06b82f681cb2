#include "cli/commands.h"

#include "image/profile_file.h"

#include <cstdio>

namespace vkm {

namespace {

QString hex(unsigned value, int digits) { return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper(); }

int failWith(CliContext& context, const QString& message)
{
    context.err() << message << "\n";
    context.err().flush();
    return 1;
}

} // namespace

int runList(CliContext& context, const QStringList&)
{
    const std::vector<HidInterfaceInfo> interfaces = context.backend().enumerate();
    for (const HidInterfaceInfo& info : interfaces) {
        context.out() << hex(info.vendorId, 4) << ":" << hex(info.productId, 4) << "  version " << hex(info.version, 4)
                      << "  feature " << info.featureReportLength << "  input " << info.inputReportLength << "  "
                      << QString::fromStdString(info.path) << (context.isMouse(info) ? "  <- VKM4207x mouse" : "")
                      << "\n";
    }
    context.out() << interfaces.size() << " HID interface(s)\n";
    return 0;
}

int runInfo(CliContext& context, const QStringList&)
{
    if (!context.connectMouse())
        return 1;
    const DeviceCheckResult& check = context.lastCheck();
    HidLink& link = context.link();
    context.out() << "Mouse:        " << hex(link.vendorId(), 4) << ":" << hex(link.productId(), 4) << ", version "
                  << hex(link.version(), 4) << "\n"
                  << "Device check: " << deviceCheckOutcomeText(check.outcome) << "\n"
                  << "Memory type:  " << memoryTypeText(check.mouseMemoryType) << "\n"
                  << "Identity:     manufacturer " << check.identity[0] << ", product " << check.identity[1] << "\n";
    return 0;
}

int runBackup(CliContext& context, const QStringList& args)
{
    if (args.size() != 1)
        return 2;
    DeviceImage image;
    if (!context.readImage(image))
        return failWith(context, QStringLiteral("Nothing was saved."));
    if (args[0] == QLatin1String("-") || args[0] == QLatin1String("/dev/stdout")) {
        // The image alone goes to standard output, for a pipe; the confirmation goes to stderr.
        context.out().flush();
        const bool written = std::fwrite(image.data(), 1, image.size(), stdout) == image.size() && std::fflush(stdout) == 0;
        if (!written)
            return failWith(context, QStringLiteral("Cannot write the image to standard output."));
        context.err() << "Wrote the mouse's image (" << image.size() << " bytes) to standard output\n";
        return 0;
    }
    QString error;
    if (!writeProfileFile(args[0], image, &error))
        return failWith(context, error);
    context.out() << "Saved the mouse's image (" << image.size() << " bytes) to " << args[0] << "\n";
    return 0;
}

int runRestore(CliContext& context, const QStringList& args)
{
    const bool force = args.size() == 2 && args[0] == QLatin1String("--force");
    if (args.size() != 1 && !force)
        return 2;
    const QString path = args.back();
    QString error;
    const std::optional<ProfileFile> file = readProfileFile(path, context.acceptedCodes(), &error);
    if (!file)
        return failWith(context, error); // nothing has reached the mouse
    if (!file->invalidSections.empty() && !force)
        return failWith(context, QStringLiteral("These sections of %1 fail their checks: %2. The mouse would keep "
                                                "them broken; nothing was written. Use --force to write it anyway.")
                                     .arg(path, sectionList(file->invalidSections)));
    if (!context.connectMouse())
        return 1;
    const FailureWatch watch(context.link());
    if (!context.memory().WriteStored(0, file->image) || !context.memory().QueryDeviceInfo() || watch.failed())
        return failWith(context, QStringLiteral("The profile was not written completely (%1). The mouse was not "
                                                "restarted; do not unplug it, and restore the file again.")
                                     .arg(watch.reason()));
    context.out() << "Wrote " << path << " to the mouse; restarting it...\n";
    context.out().flush();
    if (!context.restartMouse())
        return failWith(context, QStringLiteral("The mouse did not come back after the restart."));
    context.out() << "The mouse is back and accepted.\n";
    return 0;
}

} // namespace vkm

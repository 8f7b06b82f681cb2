#include "cli/commands.h"

#include "cli/json_output.h"
#include "image/profile_file.h"

namespace vkm {

namespace {

int failWith(CliContext& context, const QString& message)
{
    context.err() << message << "\n";
    context.err().flush();
    return 1;
}

QJsonObject interfaceJson(const HidInterfaceInfo& info, bool mouse)
{
    return {{"vendorId", hexDigits(info.vendorId, 4)},
            {"productId", hexDigits(info.productId, 4)},
            {"version", hexDigits(info.version, 4)},
            {"featureReportLength", info.featureReportLength},
            {"inputReportLength", info.inputReportLength},
            {"path", QString::fromStdString(info.path)},
            {"mouse", mouse}};
}

} // namespace

int runList(CliContext& context, const QStringList&)
{
    const std::vector<HidInterfaceInfo> interfaces = context.backend().enumerate();
    if (context.json()) {
        QJsonArray list;
        for (const HidInterfaceInfo& info : interfaces)
            list.append(interfaceJson(info, context.isMouse(info)));
        printJson(context.out(), {{"interfaces", list}});
        return 0;
    }
    for (const HidInterfaceInfo& info : interfaces) {
        context.out() << hexDigits(info.vendorId, 4) << ":" << hexDigits(info.productId, 4) << "  version "
                      << hexDigits(info.version, 4) << "  feature " << info.featureReportLength << "  input "
                      << info.inputReportLength << "  " << QString::fromStdString(info.path)
                      << (context.isMouse(info) ? "  <- VKM4207x mouse" : "") << "\n";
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
    if (context.json()) {
        printJson(context.out(), {{"vendorId", hexDigits(link.vendorId(), 4)},
                                  {"productId", hexDigits(link.productId(), 4)},
                                  {"version", hexDigits(link.version(), 4)},
                                  {"deviceCheck", deviceCheckOutcomeText(check.outcome)},
                                  {"memoryType", memoryTypeText(check.mouseMemoryType)},
                                  {"identity", QJsonObject{{"manufacturer", check.identity[0]},
                                                           {"product", check.identity[1]}}}});
        return 0;
    }
    context.out() << "Mouse:        " << hexDigits(link.vendorId(), 4) << ":" << hexDigits(link.productId(), 4)
                  << ", version " << hexDigits(link.version(), 4) << "\n"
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
        return 1;
    QString error;
    if (!writeProfileFile(args[0], image, &error))
        return failWith(context, error);
    if (context.json())
        printJson(context.out(), {{"file", args[0]}, {"bytes", int(image.size())}});
    else
        context.out() << "Saved the mouse's image (" << image.size() << " bytes) to " << args[0] << "\n";
    return 0;
}

int runRestore(CliContext& context, const QStringList& args)
{
    if (args.size() != 1)
        return 2;
    QString error;
    const std::optional<DeviceImage> image = readProfileFile(args[0], &error);
    if (!image)
        return failWith(context, error); // nothing has reached the mouse
    if (!context.connectMouse())
        return 1;
    if (!context.memory().WriteStored(0, *image) || !context.memory().QueryDeviceInfo())
        return failWith(context, QStringLiteral("The mouse stopped answering while the profile was written."));
    if (!context.json()) {
        context.out() << "Wrote " << args[0] << " to the mouse; restarting it...\n";
        context.out().flush();
    }
    if (!context.restartMouse())
        return failWith(context, QStringLiteral("The mouse did not come back after the restart."));
    if (context.json())
        printJson(context.out(), {{"file", args[0]}, {"restarted", true}});
    else
        context.out() << "The mouse is back and accepted.\n";
    return 0;
}

} // namespace vkm

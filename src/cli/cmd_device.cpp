/*
 * Carries out the list, info, backup and restore commands. list enumerates the backend's HID
 * interfaces and marks the ones the context takes as the mouse. info connects to the mouse and
 * reports its ids, the device check outcome, its memory type and its identity strings. backup
 * reads the whole image and saves it to a profile file or streams the raw bytes to standard
 * output. restore first reads and checks a profile file. It then writes the image from offset 0,
 * confirms the device info and restarts the mouse. Each command prints as text or, with --json, as
 * one object.
 */
#include "cli/cli_files.h"
#include "cli/commands.h"

#include "base/language_table.h"
#include "cli/cli_editor.h"
#include "cli/json_output.h"
#include "image/profile_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vkm {

namespace {

QJsonObject interfaceJson(const HidInterfaceInfo& info, bool mouse)
{
    // The ids and version are shown as four hex digits each, matching the text listing.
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
    // The count is printed even when it is zero. The hint below appears whenever no interface is
    // the mouse, including when there are none at all.
    context.out() << interfaces.size() << " HID interface(s)\n";
    if (std::none_of(interfaces.begin(), interfaces.end(),
                     [&](const HidInterfaceInfo& i) { return context.isMouse(i); }))
        context.out() << "No VKM4207x mouse among them; 'vkm-ctl doctor' tells why.\n";
    return 0;
}

int runInfo(CliContext& context, const QStringList&)
{
    if (!context.connectMouse())
        return 1;
    // lastCheck holds the result of the device check made by the connectMouse call just above.
    const DeviceCheckResult& check = context.lastCheck();
    HidLink& link = context.link();
    if (context.json()) {
        printJson(context.out(),
                  {{"vendorId", hexDigits(link.vendorId(), 4)},
                   {"productId", hexDigits(link.productId(), 4)},
                   {"version", hexDigits(link.version(), 4)},
                   {"deviceCheck", deviceCheckOutcomeText(check.outcome)},
                   {"memoryType", memoryTypeText(check.mouseMemoryType)},
                   {"identity", QJsonObject{{"manufacturer", check.identity[0]}, {"product", check.identity[1]}}}});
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
    // backup takes exactly one target; any other count is a usage error, status 2.
    if (args.size() != 1)
        return 2;
    DeviceImage image;
    // When the image cannot be read, nothing is opened or written.
    if (!context.readImage(image))
        return context.fail(QStringLiteral("Nothing was saved."));
    // "/dev/stdout" is treated like the standard-stream name: both are routed through "-" so the
    // raw bytes are written with no profile-file framing.
    if (isStandardStream(args[0]) || args[0] == QLatin1String("/dev/stdout")) {
        // The image alone goes to standard output, for a pipe; the confirmation goes to stderr.
        if (const Result<> written =
                writeNamedOutput(context, QStringLiteral("-"),
                                 QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size())));
            !written)
            return context.fail(written.message());
        // The confirmation goes to stderr so that standard output carries only the image bytes.
        context.err() << "Wrote the mouse's image (" << image.size() << " bytes) to standard output\n";
        return 0;
    }
    // Any other path is written as a profile file.
    if (const Result<> written = writeProfileFile(args[0], image); !written)
        return context.fail(written.message());
    // In JSON mode the byte count is reported as an int.
    if (context.json())
        printJson(context.out(), {{"file", args[0]}, {"bytes", int(image.size())}});
    else
        context.out() << "Saved the mouse's image (" << image.size() << " bytes) to " << args[0] << "\n";
    return 0;
}

int runRestore(CliContext& context, const QStringList& args)
{
    // --force lets an image with failing sections be written.
    const bool force = context.hasOption("force");
    if (args.size() != 1)
        return 2;
    const QString path = args.back();
    const Result<ProfileFile> file = readProfile(context, path);
    if (!file)
        return context.fail(file.message()); // nothing has reached the mouse
    // This check runs before connecting, so a file with bad sections leaves the mouse untouched
    // unless --force is given.
    if (!file->invalidSections.empty() && !force)
        return context.fail(QStringLiteral("These sections of %1 fail their checks: %2. The mouse would keep "
                                           "them broken; nothing was written. Use --force to write it anyway.")
                                .arg(path, sectionList(file->invalidSections)));
    if (!context.connectMouse())
        return 1;
    // The watch is created before the first write so that a link failure during any of the writes
    // below is caught.
    const FailureWatch watch(context.link());
    // Not restarted unless the whole image arrived: a mouse restarting from a half-written image might not
    // come back as this mouse.
    if (!context.memory().writeStored(0, file->image) || !context.memory().queryDeviceInfo() || watch.failed())
        if (const int status = reportResult(context, sentResult(false)))
            return status;
    if (!context.json()) {
        context.out() << "Wrote " << path << " to the mouse; restarting it...\n";
        // The flush makes the message appear before the wait for the restart.
        context.out().flush();
    }
    // If the restart fails, the new image is already in the mouse.
    if (!context.restartMouse())
        return context.fail(QStringLiteral("The image was written, but the mouse did not come back after "
                                           "the restart."));
    if (context.json())
        printJson(context.out(), {{"file", path}, {"restarted", true}});
    else
        context.out() << "The mouse is back and accepted.\n";
    return 0;
}

} // namespace vkm

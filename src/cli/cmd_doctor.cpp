/*
 * Diagnoses whether the mouse can be used, and why not. diagnoseMouse judges every enumerated
 * interface with verdictOn. Only for the real hidapi backend does it then look for an installed
 * udev rule and a running udev daemon, in the places DoctorPlaces names. It next tries to open
 * each interface taken as the mouse. If any opens, it runs the device check. Each blocking finding
 * is recorded as a Problem with its fix, and the problems are numbered in the order found. The
 * result is printed as text or gathered into one JSON object, and the exit status is 0 only when
 * the device check passed.
 */
#include "cli/cmd_doctor.h"

#include "cli/commands.h"
#include "cli/json_output.h"
#include "device/udev_rule.h"
#include "platform/hidapi_backend.h"

#include <QDir>
#include <QFile>
#include <vector>

namespace vkm {

namespace {

// At most 1 MiB of each rules file is searched, so ids further into a larger file are not seen.
constexpr qint64 MaxRuleFileBytes = 1 << 20;

// One finding and the step that fixes it. The order in which problems are pushed sets their
// printed numbers.
struct Problem {
    QString what;
    QString fix; // the command (or step) that fixes it
};

QString hex4(unsigned value)
{
    // Four uppercase hex digits, zero-padded: 0x4d2 becomes "04D2".
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

QString mouseIdText(std::uint32_t vendorId, std::uint32_t productId)
{
    return hex4(vendorId) + ":" + hex4(productId);
}

// A rules file in one of the folders that names the mouse's vendor and product ids; empty when none does.
QString installedRule(const DoctorPlaces& places, const DefaultHeader& header)
{
    // Both the ids and the file text are lowercased, so the match ignores case. The two ids only
    // need to appear somewhere in the same file, not on one line. The first match in folder order,
    // then in file-name order, is returned.
    const QString vendor = hex4(header.vendorId).toLower();
    const QString product = hex4(header.productId).toLower();
    for (const QString& folder : places.ruleFolders) {
        const QFileInfoList rules = QDir(folder).entryInfoList({QStringLiteral("*.rules")}, QDir::Files, QDir::Name);
        for (const QFileInfo& rule : rules) {
            QFile file(rule.filePath());
            // A rules file that cannot be opened is skipped, not reported.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.read(MaxRuleFileBytes)).toLower();
            if (text.contains(vendor) && text.contains(product))
                return rule.filePath();
        }
    }
    return {};
}

// Why one interface was or was not taken as the mouse; true in `taken` when it was.
QString verdictOn(CliContext& context, const HidapiBackend* real, const HidInterfaceInfo& info, bool& taken)
{
    const DefaultHeader& header = context.defaultHeader();
    taken = false;
    // The ids are checked first, so interfaces of other devices get no descriptor read.
    if (info.vendorId != header.vendorId || info.productId != header.productId)
        return QStringLiteral("not the mouse: other ids");
    // The descriptor is read only with the real backend. When it cannot be read, the reported
    // report lengths are not trusted, and the interface is refused.
    if (real) {
        const HidrawDescriptor descriptor = real->descriptor(info.path);
        if (descriptor.state != DescriptorState::Read)
            return QStringLiteral("not taken: report descriptor %1 (%2), lengths unknown")
                .arg(QLatin1String(descriptorStateText(descriptor.state)), QString::fromStdString(descriptor.file));
    }
    // The mouse exposes several interfaces. Only the one whose feature reports are exactly
    // FeatureReportLength bytes long is taken.
    if (info.featureReportLength != FeatureReportLength)
        return QStringLiteral("not taken: feature reports of %1 bytes, not %2 (another interface of the mouse)")
            .arg(info.featureReportLength)
            .arg(FeatureReportLength);
    taken = true;
    return QStringLiteral("taken as the mouse");
}

} // namespace

int diagnoseMouse(CliContext& context, const DoctorPlaces& places)
{
    // With --json the findings go into one object and the lines of the text are dropped.
    QString dropped;
    QTextStream droppedStream(&dropped);
    // In JSON mode every text line goes into a string that is never printed, so the code below can
    // write unconditionally.
    QTextStream& out = context.json() ? droppedStream : context.out();
    QJsonObject json;
    QJsonArray interfacesJson;
    QJsonArray accessJson;
    const DefaultHeader& header = context.defaultHeader();
    const QString mouseIds = mouseIdText(header.vendorId, header.productId);
    // real is null for any backend other than hidapi, such as the emulated mouse. The descriptor,
    // udev and lastError checks are then skipped.
    const auto* real = dynamic_cast<const HidapiBackend*>(&context.backend());
    std::vector<Problem> problems;

    const std::vector<HidInterfaceInfo> interfaces = context.backend().enumerate();
    out << "HID interfaces (" << interfaces.size() << "), looking for the VKM4207x mouse " << mouseIds << ":\n";
    std::vector<std::string> taken;
    bool idsSeen = false;
    for (const HidInterfaceInfo& info : interfaces) {
        bool isTaken = false;
        const QString verdict = verdictOn(context, real, info, isTaken);
        // idsSeen tells "no mouse attached" apart from "mouse attached but no usable interface",
        // and these lead to different problems below.
        idsSeen = idsSeen || (info.vendorId == header.vendorId && info.productId == header.productId);
        if (isTaken)
            taken.push_back(info.path);
        interfacesJson.append(QJsonObject{{"path", QString::fromStdString(info.path)},
                                          {"vendorId", hexDigits(info.vendorId, 4)},
                                          {"productId", hexDigits(info.productId, 4)},
                                          {"featureReportLength", info.featureReportLength},
                                          {"inputReportLength", info.inputReportLength},
                                          {"verdict", verdict},
                                          {"taken", isTaken}});
        out << "  " << QString::fromStdString(info.path) << "  " << mouseIdText(info.vendorId, info.productId)
            << "  feature " << info.featureReportLength << "  input " << info.inputReportLength << "  " << verdict
            << "\n";
    }
    if (!idsSeen)
        problems.push_back(
            {QStringLiteral("No VKM4207x mouse (%1) is attached.").arg(mouseIds),
             QStringLiteral("plug the mouse in; to try the tools without it: vkm-ctl --emulate doctor")});
    else if (taken.empty())
        problems.push_back({QStringLiteral("The mouse (%1) is attached, but none of its interfaces has %2-byte "
                                           "feature reports whose lengths could be read.")
                                .arg(mouseIds)
                                .arg(FeatureReportLength),
                            QStringLiteral("unplug the mouse and plug it in again; if that does not help, file a "
                                           "report with this output")});

    QString rule;
    if (real) {
        rule = installedRule(places, header);
        // udevRule is JSON null when no rule names the mouse.
        json.insert(QStringLiteral("udevRule"), rule.isEmpty() ? QJsonValue() : QJsonValue(rule));
        out << "udev rule:    " << (rule.isEmpty() ? QStringLiteral("not installed") : "installed (" + rule + ")")
            << "\n";
        if (rule.isEmpty())
            problems.push_back({QStringLiteral("The udev rule that lets the person at the desk open the mouse "
                                               "without root is not installed."),
                                QString::fromLatin1(UdevRuleInstallCommand)});
        const bool udevInstalled = !places.udevadm.isEmpty();
        // udev counts as running only when udevadm was found and the daemon's control socket
        // exists.
        const bool udevRunning = udevInstalled && QFileInfo::exists(places.udevControl);
        out << "udev:         "
            << (!udevInstalled ? "not installed"
                : udevRunning  ? "running"
                               : "installed, not running")
            << "\n";
        // The JSON reads "not running" where the text says "installed, not running".
        json.insert(QStringLiteral("udev"), !udevInstalled ? "not installed" : udevRunning ? "running" : "not running");
        if (!udevInstalled)
            problems.push_back(
                {QStringLiteral("udev is not installed, so no rule gives this user access to the mouse."),
                 QStringLiteral("sudo apt install udev")});
        else if (!udevRunning)
            problems.push_back({QStringLiteral("udev is not running (%1 is missing), so the rule is not applied.")
                                    .arg(places.udevControl),
                                QStringLiteral("sudo systemctl start systemd-udevd; without udev (a container) give "
                                               "this user access to the mouse's hidraw node")});
    } else {
        out << "udev rule:    not needed for the emulated mouse\n";
    }

    bool opens = false;
    for (const std::string& path : taken) {
        OpenStatus status = OpenStatus::Failed;
        // The open comes before `|| opens`, so every taken interface is tried even after one has
        // opened. opens is true when at least one open returned a handle.
        opens = context.backend().open(path, status) != nullptr || opens;
        const QString node = QString::fromStdString(path);
        accessJson.append(QJsonObject{{"path", node},
                                      {"opens", status == OpenStatus::Opened},
                                      {"permissionDenied", status == OpenStatus::PermissionDenied}});
        if (status == OpenStatus::Opened) {
            out << "Access:       " << node << " opens for this user\n";
        } else if (status == OpenStatus::PermissionDenied) {
            out << "Access:       " << node << " refused to this user\n";
            // A refusal becomes a problem only when a rule is installed. Without a rule, the
            // missing-rule problem above already carries the fix.
            if (!rule.isEmpty())
                problems.push_back({QStringLiteral("This user may not open %1 although the rule is installed "
                                                   "(it grants access to the person logged in at the desk).")
                                        .arg(node),
                                    QString::fromLatin1(UdevRuleReloadCommand)});
        } else {
            // The backend's last error gives the reason only with the real backend; otherwise the
            // line has no reason.
            const QString reason = real ? QString::fromStdString(real->lastError()) : QString();
            out << "Access:       " << node << " could not be opened" << (reason.isEmpty() ? "" : ": " + reason)
                << "\n";
            problems.push_back({QStringLiteral("%1 could not be opened.").arg(node),
                                QStringLiteral("unplug the mouse and plug it in again")});
        }
    }

    bool ready = false;
    if (opens) {
        // The device check runs only after an interface has opened, and ready is its outcome.
        ready = context.connectMouse();
        out << "Device check: " << deviceCheckOutcomeText(context.lastCheck().outcome) << "\n";
        if (!ready) {
            const QString reason = real ? QString::fromStdString(real->lastError()) : QString();
            problems.push_back({QStringLiteral("The device check failed: %1%2.")
                                    .arg(deviceCheckOutcomeText(context.lastCheck().outcome),
                                         reason.isEmpty() ? QString() : " (" + reason + ")"),
                                QStringLiteral("unplug the mouse and plug it in again; if it still fails, file a "
                                               "report with this output")});
        }
    } else {
        out << "Device check: not run, no interface of the mouse could be opened\n";
    }

    // Problems are also written in JSON mode, but only to the dropped stream; the JSON list below
    // carries them instead.
    for (std::size_t i = 0; i < problems.size(); ++i)
        out << "Problem " << i + 1 << ": " << problems[i].what << "\n  Fix: " << problems[i].fix << "\n";
    if (context.json()) {
        QJsonArray problemsJson;
        for (std::size_t i = 0; i < problems.size(); ++i)
            problemsJson.append(
                QJsonObject{{"number", int(i + 1)}, {"problem", problems[i].what}, {"fix", problems[i].fix}});
        json.insert(QStringLiteral("interfaces"), interfacesJson);
        json.insert(QStringLiteral("access"), accessJson);
        // deviceCheck is JSON null when no interface opened and the check did not run.
        json.insert(QStringLiteral("deviceCheck"),
                    opens ? QJsonValue(deviceCheckOutcomeText(context.lastCheck().outcome)) : QJsonValue());
        json.insert(QStringLiteral("problems"), problemsJson);
        json.insert(QStringLiteral("ready"), ready);
        printJson(context.out(), json);
        return ready ? 0 : 1;
    }
    out << (ready ? "The mouse is ready.\n" : "The mouse is not ready.\n");
    return ready ? 0 : 1;
}

int runDoctor(CliContext& context, const QStringList& args)
{
    // doctor takes no arguments. The default DoctorPlaces points at the system's udev folders and
    // files.
    if (!args.isEmpty())
        return 2;
    return diagnoseMouse(context, DoctorPlaces{});
}

} // namespace vkm

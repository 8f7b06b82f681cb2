#pragma once

#include "cli/cli_context.h"

#include <QStandardPaths>
#include <QStringList>

namespace vkm {

// Where `vkm-ctl doctor` looks for an installed udev rule: the system's rule folders unless told otherwise.
struct DoctorPlaces {
    QStringList ruleFolders{QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
                            QStringLiteral("/usr/lib/udev/rules.d"), QStringLiteral("/lib/udev/rules.d")};
    QString udevadm = QStandardPaths::findExecutable(QStringLiteral("udevadm")); // empty: udev is not installed
    QString udevControl = QStringLiteral("/run/udev/control");                   // the socket of a running udev daemon
};

// What a user runs before filing a report: the HID interfaces with their ids and report lengths and why
// each was or was not taken as the mouse, whether the udev rule is installed and the mouse's node opens
// for this user, the device check, and for each problem the command that fixes it. 0 only when the mouse
// is ready.
int diagnoseMouse(CliContext& context, const DoctorPlaces& places);

} // namespace vkm

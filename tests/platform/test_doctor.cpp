// `vkm-ctl doctor` and a command that reads the mouse, through the real hidapi backend over the stand-in
// library, a fake sysfs tree and a scratch folder of udev rules.
#include "cli/cmd_doctor.h"
#include "cli/commands.h"
#include "device/udev_rule.h"
#include "fake_hidapi.h"
#include "fake_sysfs.h"
#include "image/default_image.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace vkm::test {
namespace {

// The expected advice lines: the install command, and the reload line for when the rule is
// installed but access is still refused.
const QString RuleInstall = QStringLiteral("Fix: ") + QLatin1String(UdevRuleInstallCommand);
const QString RuleReload = QStringLiteral("Fix: sudo udevadm control --reload-rules && sudo udevadm trigger");

// One machine: its HID interfaces (the emulated mouse behind the stand-in library), sysfs and rule folder.
struct Machine {
    struct Run {
        int status;
        QString out;
        QString err;
    };

    // Members are built in declaration order, so mouse exists before library takes it; the mouse
    // starts from default image 1, or from an empty image when that fails to load.
    Machine() : mouse(loadDefaultImage(1).value_or(DeviceImage{})), library(mouse) {}

    // The first path nodeOf is asked for becomes /dev/hidraw0, so calling this before any listing
    // fixes the mouse's node.
    std::string mouseNode() { return library.nodeOf("emulated:mouse/0"); }
    // Gives the doctor the configuration descriptor, whose feature and input lengths read as 8.
    void publishMouse() { sysfs.publish(mouseNode(), descriptors::vendorConfiguration); }
    void installRule()
    {
        // A failed ASSERT here ends only this helper, not the calling test.
        QFile shipped(QStringLiteral(VKM_SHIPPED_UDEV_RULE));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        rules.write(QStringLiteral("70-vkm4207x.rules"), shipped.readAll());
    }

    // Runs a vkm-ctl command on the real backend (or the emulated mouse); `doctor` looks in the rule folder.
    Run run(const QStringList& words, bool emulate = false)
    {
        CliOptions options;
        options.emulate = emulate;
        options.sysfsRoot = sysfs.root();
        Result<std::unique_ptr<CliContext>> created = CliContext::create(options);
        // A context that cannot be made yields status 1, with its message as the error text.
        if (!created)
            return {1, {}, logText(created.message())};
        const std::unique_ptr<CliContext> context = std::move(*created);
        // Status stays 2 when no command matches the words.
        Run result{2, {}, {}};
        // Sends output into the Run's strings; the flushes below must happen before those strings
        // are read.
        context->out().setString(&result.out);
        context->err().setString(&result.err);
        if (words == QStringList{QStringLiteral("doctor")}) {
            // The control path exists only when udev counts as running: a file is written for it,
            // otherwise a path that is never created is used.
            const QString control = udevRunning ? rules.write("control", {}) : rules.path("no-control");
            result.status =
                diagnoseMouse(*context, DoctorPlaces{{rules.path({}), rules.path("missing")}, udevadm, control});
        } else {
            // Runs every command whose words start the given words, passing the remaining words as
            // arguments.
            for (const CliCommand& command : cliCommands())
                if (words.mid(0, command.words.size()) == command.words)
                    result.status = command.run(*context, words.mid(command.words.size()));
        }
        context->out().flush();
        context->err().flush();
        return result;
    }

    QString udevadm = QStringLiteral("/usr/bin/udevadm"); // empty: udev is not installed
    bool udevRunning = true;
    FakeSysfs sysfs;
    TempDir rules;
    EmulatedMouse mouse;
    FakeHidLibrary library;
};

TEST(Doctor, SaysWhatStandsBetweenTheUserAndTheMouse)
{
    struct Case {
        const char* name;
        std::function<void(Machine&)> setUp;
        int status;
        std::vector<QString> says;
        std::vector<QString> never;
    };
    const Case cases[] = {
        {"no mouse, no rule",
         [](Machine& m) {
             m.mouse.unplug();
             m.mouse.addUnrelatedDevice(0x046D, 0xC52B);
             // Only the unrelated device is numbered here, so it is listed as /dev/hidraw0.
             m.sysfs.publish(m.library.nodeOf("emulated:other/0"), descriptors::keyboardWithReportIds);
         },
         1,
         {"HID interfaces (1)", "/dev/hidraw0  046D:C52B  feature 0  input 9  not the mouse: other ids",
          "No VKM4207x mouse (1BCF:08B8) is attached.", "udev rule:    not installed", RuleInstall,
          "Device check: not run", "The mouse is not ready."},
         {"taken as the mouse"}},
        {"ready",
         [](Machine& m) {
             m.publishMouse();
             m.installRule();
         },
         0,
         {"/dev/hidraw0  1BCF:08B8  feature 8  input 8  taken as the mouse", "udev rule:    installed (",
          "70-vkm4207x.rules)", "Access:       /dev/hidraw0 opens for this user", "Device check: accepted",
          "The mouse is ready."},
         {"Problem"}},
        {"refused without the rule",
         [](Machine& m) {
             m.publishMouse();
             // The open is refused for this user and no rule is installed.
             m.mouse.setPermissionDenied(true);
         },
         1,
         {"Access:       /dev/hidraw0 refused to this user", RuleInstall, "Device check: not run"},
         {"Problem 2"}},
        {"udev not installed",
         [](Machine& m) {
             m.publishMouse();
             m.installRule();
             m.udevadm.clear();
         },
         0,
         {"udev:         not installed", "Fix: sudo apt install udev"},
         {"Problem 2"}},
        {"udev not running",
         [](Machine& m) {
             m.publishMouse();
             m.installRule();
             m.udevRunning = false;
         },
         0,
         {"udev:         installed, not running", "sudo systemctl start systemd-udevd"},
         {"Problem 2"}},
        {"refused with the rule",
         [](Machine& m) {
             m.publishMouse();
             m.installRule();
             m.mouse.setPermissionDenied(true);
         },
         1,
         {"although the rule is installed", RuleReload},
         {"Problem 2"}},
        {"descriptor unreadable",
         [](Machine& m) {
             // A folder stands where the descriptor file belongs, so both lengths read as 0.
             m.sysfs.publishUnreadable(m.mouseNode());
             m.installRule();
         },
         1,
         {"/dev/hidraw0  1BCF:08B8  feature 0  input 0  not taken: report descriptor unreadable (",
          "/class/hidraw/hidraw0/device/report_descriptor), lengths unknown", "is attached, but none of its interfaces",
          "Device check: not run"},
         {"taken as the mouse"}},
        {"identity rejected",
         [](Machine& m) {
             m.publishMouse();
             m.installRule();
             auto image = m.mouse.storedImage();
             // Flipping one bit of image byte 484 is enough for the device check to reject the
             // identity.
             image[484] ^= 0x01;
             m.mouse.setStoredImage(image);
         },
         1,
         {"opens for this user", "Device check: the mouse manufacturer or product code is not accepted",
          "Problem 1: The device check failed"},
         {"Problem 2"}},
        {"gone before the open",
         [](Machine& m) {
             m.publishMouse();
             m.installRule();
             // Unplugging right after the listing leaves the node listed, but the open finds no
             // device and reports the ENOENT text.
             m.library.afterEnumerate = [&m] { m.mouse.unplug(); };
         },
         1,
         {"/dev/hidraw0 could not be opened: Failed to open a device with path '/dev/hidraw0': No such file or "
          "directory",
          "Fix: unplug the mouse and plug it in again"},
         {"opens for this user"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh Machine, so faults, rule files and node numbers do not carry
        // over.
        Machine machine;
        c.setUp(machine);
        const Machine::Run doctor = machine.run({"doctor"});
        EXPECT_EQ(doctor.status, c.status) << doctor.out.toStdString();
        for (const QString& text : c.says)
            EXPECT_TRUE(doctor.out.contains(text)) << text.toStdString() << "\n" << doctor.out.toStdString();
        for (const QString& text : c.never)
            EXPECT_FALSE(doctor.out.contains(text)) << text.toStdString() << "\n" << doctor.out.toStdString();
    }
}

TEST(Doctor, EmulatedMouseNeedsNoRule)
{
    Machine machine;
    // With emulate set, the doctor works on the emulated mouse directly and finds the device
    // accepted with no rule.
    const Machine::Run doctor = machine.run({"doctor"}, true);
    EXPECT_EQ(doctor.status, 0) << doctor.out.toStdString();
    EXPECT_TRUE(doctor.out.contains("udev rule:    not needed for the emulated mouse"));
    EXPECT_TRUE(doctor.out.contains("Device check: accepted"));
    EXPECT_TRUE(machine.library.calls().empty()) << "the emulated mouse never goes through the HID library";
}

TEST(Doctor, BackupReadsTheRealBackendExactly)
{
    Machine machine;
    machine.publishMouse();
    DeviceImage image = machine.mouse.storedImage();
    // One changed byte makes the backup differ from the default image, so the comparison shows the
    // real stored bytes were read.
    image[1000] = 0x42;
    machine.mouse.setStoredImage(image);
    const QString file = machine.rules.path("backup.bin");
    const Machine::Run backup = machine.run({"backup", file});
    ASSERT_EQ(backup.status, 0) << backup.err.toStdString();
    // The backup file must equal the stored image byte for byte.
    EXPECT_EQ(machine.rules.read("backup.bin"),
              QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size())));
    // Every handle opened for the backup was closed again.
    EXPECT_EQ(machine.library.openHandles(), 0);
}

} // namespace
} // namespace vkm::test

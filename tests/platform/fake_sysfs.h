#pragma once

#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <string>
#include <vector>

namespace vkm::test {

using Descriptor = std::vector<std::uint8_t>;

// Report descriptors as real devices publish them.
namespace descriptors {

// The mouse's configuration interface: vendor page, feature reports 0x40 and 0x41 of 7 bytes, input
// report 0x42 of 7 bytes. Feature 8, input 8.
inline const Descriptor vendorConfiguration{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, // vendor page 0xFF00, application
                                            0x85, 0x40, 0x75, 0x08, 0x95, 0x07, 0x09, 0x01, 0xB1, 0x02, // feature 0x40
                                            0x85, 0x41, 0x75, 0x08, 0x95, 0x07, 0x09, 0x01, 0xB1, 0x02, // feature 0x41
                                            0x85, 0x42, 0x75, 0x08, 0x95, 0x07, 0x09, 0x01, 0x81, 0x02, // input 0x42
                                            0xC0};

// The pointer interface of a gaming mouse, without report ids: five buttons and three pad bits, 16-bit
// X and Y, an 8-bit wheel. Input 7 (six bytes and the zero report-id byte), no feature reports.
inline const Descriptor gamingMousePointer{
    0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00,             // mouse, pointer
    0x05, 0x09, 0x19, 0x01, 0x29, 0x05, 0x15, 0x00, 0x25, 0x01,             // buttons 1..5
    0x95, 0x05, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x03, 0x81, 0x01, // 5 bits, 3 pad bits
    0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x16, 0x01, 0x80, 0x26, 0xFF, 0x7F, // X, Y
    0x75, 0x10, 0x95, 0x02, 0x81, 0x06,                                     // 2 x 16 bits relative
    0x09, 0x38, 0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x01, 0x81, 0x06, // wheel
    0xC0, 0xC0};

// The keyboard interface of the same mouse, with report ids: keyboard (id 1: modifiers, reserved byte,
// six keys; five LED bits and padding out), consumer control (id 2, one 16-bit usage). Input 9, output 2.
inline const Descriptor keyboardWithReportIds{
    0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x85, 0x01,                         // keyboard, id 1
    0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15, 0x00, 0x25, 0x01,             // modifiers
    0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08, 0x81, 0x01, // 8 bits, reserved byte
    0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x95, 0x05, 0x75, 0x01, 0x91, 0x02, // LEDs out
    0x95, 0x01, 0x75, 0x03, 0x91, 0x01,                                     // LED padding
    0x05, 0x07, 0x19, 0x00, 0x2A, 0xFF, 0x00, 0x15, 0x00, 0x26, 0xFF, 0x00, // key array
    0x95, 0x06, 0x75, 0x08, 0x81, 0x00, 0xC0,                               //
    0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x02,                         // consumer control, id 2
    0x19, 0x00, 0x2A, 0x3C, 0x02, 0x15, 0x00, 0x26, 0x3C, 0x02,             //
    0x95, 0x01, 0x75, 0x10, 0x81, 0x00, 0xC0};

// Another maker's vendor interface: one 64-byte feature report (id 6) and a 32-byte input report (id 7)
// on page 0xFF60. Feature 65, input 33.
inline const Descriptor otherVendorPage{0x06, 0x60, 0xFF, 0x09, 0x61, 0xA1, 0x01,                   //
                                        0x85, 0x06, 0x75, 0x08, 0x95, 0x40, 0x09, 0x62, 0xB1, 0x02, //
                                        0x85, 0x07, 0x95, 0x20, 0x09, 0x63, 0x81, 0x02,             //
                                        0xC0};

} // namespace descriptors

// A fake sysfs tree: /class/hidraw/<node>/device/report_descriptor under a scratch folder.
class FakeSysfs {
public:
    std::string root() const { return dir_.path(QStringLiteral("sys")).toStdString(); }

    // Publishes `bytes` as the descriptor of `devicePath` ("/dev/hidrawN").
    void publish(const std::string& devicePath, const Descriptor& bytes) const
    {
        const QString folder = deviceFolder(devicePath);
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/report_descriptor"));
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
    // The node exists but publishes no descriptor.
    void publishWithoutDescriptor(const std::string& devicePath) const { QDir().mkpath(deviceFolder(devicePath)); }
    // Something that cannot be read as a file stands where the descriptor belongs.
    void publishUnreadable(const std::string& devicePath) const
    {
        QDir().mkpath(deviceFolder(devicePath) + QStringLiteral("/report_descriptor"));
    }

private:
    QString deviceFolder(const std::string& devicePath) const
    {
        const QString node = QString::fromStdString(devicePath).section(QLatin1Char('/'), -1);
        return dir_.path(QStringLiteral("sys/class/hidraw/%1/device").arg(node));
    }

    TempDir dir_;
};

} // namespace vkm::test

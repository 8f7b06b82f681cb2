#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;

namespace vkm {

// One device event as udev tells it: "add", "remove", "change", ...; the subsystem ("hidraw", "usb", ...);
// the device node ("/dev/hidraw3"), empty for devices without one.
struct HotplugEvent {
    std::string action;
    std::string subsystem;
    std::string node;
};

// Where device events come from: a descriptor that becomes readable when events wait, and a call that
// takes the next waiting event (nothing when none is left). udev in the program, a pipe in tests.
class HotplugSource {
public:
    virtual ~HotplugSource() = default;
    virtual int descriptor() const = 0;
    virtual std::optional<HotplugEvent> receive() = 0;
};

// The kernel's device events through udev's netlink monitor, hidraw nodes only; nothing when udev cannot
// be reached.
std::unique_ptr<HotplugSource> openUdevSource();

// True for the events that change the set of HID interfaces: a hidraw node added or removed. A "change"
// (new attributes or permissions) leaves the set as it is, and other subsystems are not HID interfaces.
bool changesHidInterfaces(const HotplugEvent& event);

// Announces hidraw devices coming and going. Whatever waits when the source becomes readable is taken as
// one burst and announced at most once. When there is no source, isActive() is false and the caller falls
// back to counting interfaces on a timer.
class UdevHotplug : public QObject {
    Q_OBJECT
public:
    explicit UdevHotplug(QObject* parent = nullptr);
    explicit UdevHotplug(std::unique_ptr<HotplugSource> source, QObject* parent = nullptr);
    ~UdevHotplug() override;
    bool isActive() const;

signals:
    void devicesChanged();

private:
    void takeBurst();

    std::unique_ptr<HotplugSource> source_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace vkm

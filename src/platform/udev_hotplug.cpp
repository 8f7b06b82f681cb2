#include "platform/udev_hotplug.h"

#include <QSocketNotifier>
#include <libudev.h>

namespace vkm {

struct UdevHotplug::Monitor {
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Monitor()
    {
        notifier.reset();
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
    }
};

UdevHotplug::UdevHotplug(QObject* parent) : QObject(parent), monitor_(std::make_unique<Monitor>())
{
    Monitor& m = *monitor_;
    m.context = udev_new();
    if (!m.context)
        return;
    m.monitor = udev_monitor_new_from_netlink(m.context, "udev");
    if (!m.monitor || udev_monitor_filter_add_match_subsystem_devtype(m.monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(m.monitor) < 0) {
        monitor_ = std::make_unique<Monitor>();
        return;
    }
    m.notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(m.monitor), QSocketNotifier::Read);
    connect(m.notifier.get(), &QSocketNotifier::activated, this, [this] {
        // Drain what arrived; one announcement covers the whole burst.
        while (udev_device* device = udev_monitor_receive_device(monitor_->monitor))
            udev_device_unref(device);
        emit devicesChanged();
    });
}

UdevHotplug::~UdevHotplug() = default;

bool UdevHotplug::isActive() const { return monitor_->notifier != nullptr; }

} // namespace vkm

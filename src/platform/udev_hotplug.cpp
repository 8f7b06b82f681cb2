#include "platform/udev_hotplug.h"

#include <QSocketNotifier>
#include <libudev.h>

namespace vkm {

namespace {

class UdevSource : public HotplugSource {
public:
    UdevSource(udev* context, udev_monitor* monitor) : context_(context), monitor_(monitor) {}
    ~UdevSource() override
    {
        udev_monitor_unref(monitor_);
        udev_unref(context_);
    }
    UdevSource(const UdevSource&) = delete;
    UdevSource& operator=(const UdevSource&) = delete;

    int descriptor() const override { return udev_monitor_get_fd(monitor_); }

    std::optional<HotplugEvent> receive() override
    {
        udev_device* device = udev_monitor_receive_device(monitor_);
        if (!device)
            return std::nullopt;
        auto text = [](const char* value) { return value ? std::string(value) : std::string(); };
        HotplugEvent event{text(udev_device_get_action(device)), text(udev_device_get_subsystem(device)),
                           text(udev_device_get_devnode(device))};
        udev_device_unref(device);
        return event;
    }

private:
    udev* context_;
    udev_monitor* monitor_;
};

} // namespace

std::unique_ptr<HotplugSource> openUdevSource()
{
    udev* context = udev_new();
    if (!context)
        return nullptr;
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor) {
        udev_unref(context);
        return nullptr;
    }
    auto source = std::make_unique<UdevSource>(context, monitor);
    if (udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor) < 0)
        return nullptr;
    return source;
}

bool changesHidInterfaces(const HotplugEvent& event)
{
    return event.subsystem == "hidraw" && (event.action == "add" || event.action == "remove");
}

UdevHotplug::UdevHotplug(QObject* parent) : UdevHotplug(openUdevSource(), parent) {}

UdevHotplug::UdevHotplug(std::unique_ptr<HotplugSource> source, QObject* parent)
    : QObject(parent), source_(std::move(source))
{
    if (!source_ || source_->descriptor() < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(source_->descriptor(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &UdevHotplug::takeBurst);
}

UdevHotplug::~UdevHotplug() = default;

bool UdevHotplug::isActive() const
{
    return notifier_ != nullptr;
}

void UdevHotplug::takeBurst()
{
    bool changed = false;
    while (const std::optional<HotplugEvent> event = source_->receive())
        changed = changesHidInterfaces(*event) || changed;
    if (changed)
        emit devicesChanged();
}

} // namespace vkm

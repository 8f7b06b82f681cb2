#pragma once

#include <QObject>
#include <memory>

namespace vkm {

// Announces hidraw devices coming and going, from the kernel's udev events. When udev cannot be reached,
// isActive() is false and the caller falls back to counting interfaces on a timer.
class UdevHotplug : public QObject {
    Q_OBJECT
public:
    explicit UdevHotplug(QObject* parent = nullptr);
    ~UdevHotplug() override;
    bool isActive() const;

signals:
    void devicesChanged();

private:
    struct Monitor;
    std::unique_ptr<Monitor> monitor_;
};

} // namespace vkm

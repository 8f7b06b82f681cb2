#pragma once

#include <QLocalServer>
#include <QObject>

namespace vkm {

// One editor per user: the first start listens on a local socket named after the user and the window's
// design caption; a later start finds it, asks it to come to the front, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);

    // True when another editor was running and has been asked to show itself.
    bool activateRunningInstance();
    // Starts listening for later starts; `activateRequested` is emitted for each.
    bool listen();

signals:
    void activateRequested();

private:
    QString serverName_;
    QLocalServer server_;
};

} // namespace vkm

#pragma once

#include <QObject>

class QSocketNotifier;

namespace vkm {

// One editor per user: the first start listens on a local socket in the user's runtime folder, named after
// the window's design caption; a later start finds it, asks it to come to the front, and ends. A stale
// socket, or one that is not this user's, never stops a start. Plain Unix sockets: the network library and
// what it loads would cost every start its linking time and memory for this one socket.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another editor was running and has been asked to show itself.
    bool activateRunningInstance();
    // Starts listening for later starts; `activateRequested` is emitted for each. False when the socket
    // cannot be made; the editor then runs without the single-instance test.
    bool listen();
    const QString& serverPath() const { return serverPath_; }

signals:
    void activateRequested();

private:
    bool bindAndListen();
    void acceptWaiting();

    QString serverPath_;
    int listening_ = -1; // the listening socket, -1 while there is none
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vkm

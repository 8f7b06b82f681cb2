#include "gui/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace vkm {

namespace {
constexpr int ConnectTimeoutMs = 500;
}

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent),
      serverName_(QStringLiteral("vkm-editor-") +
                  QString::fromLatin1(QCryptographicHash::hash((QDir::homePath() + key).toUtf8(), QCryptographicHash::Sha1)
                                          .toHex()
                                          .left(16)))
{
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            socket->close();
            socket->deleteLater();
            emit activateRequested();
        }
    });
}

bool SingleInstance::activateRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    return socket.waitForConnected(ConnectTimeoutMs);
}

bool SingleInstance::listen()
{
    if (server_.listen(serverName_))
        return true;
    // A server name left behind by an editor that crashed: nobody answered above, so it is stale.
    QLocalServer::removeServer(serverName_);
    return server_.listen(serverName_);
}

} // namespace vkm

#include "gui/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace vkm {

namespace {
constexpr int ConnectTimeoutMs = 500;

// The user's own runtime folder (XDG_RUNTIME_DIR, mode 0700): no other user can place a socket there.
QString runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

// Only a socket that belongs to this user can be another start of this editor.
bool ownedByThisUser(const QFileInfo& info)
{
    return info.ownerId() == ::getuid();
}
} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent),
      serverPath_(QDir(runtimeFolder())
                      .filePath(QStringLiteral("vkm-editor-") +
                                QString::fromLatin1(
                                    QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16))))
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
    const QFileInfo socketFile(serverPath_);
    if (!socketFile.exists() || !ownedByThisUser(socketFile))
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverPath_);
    return socket.waitForConnected(ConnectTimeoutMs);
}

bool SingleInstance::listen()
{
    if (server_.listen(serverPath_))
        return true;
    // Something not this user's in the way: run without the single-instance test rather than not at all.
    const QFileInfo socketFile(serverPath_);
    if (socketFile.exists() && !ownedByThisUser(socketFile))
        return false;
    // A socket left behind by an editor that crashed: nobody answered above, so it is stale.
    QLocalServer::removeServer(serverPath_);
    return server_.listen(serverPath_);
}

} // namespace vkm

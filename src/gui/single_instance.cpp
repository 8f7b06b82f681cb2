#include "gui/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vkm {

namespace {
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

// The address of `path`; false when the path is too long for one.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (bytes.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
    return true;
}
} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent),
      serverPath_(QDir(runtimeFolder())
                      .filePath(QStringLiteral("vkm-editor-") +
                                QString::fromLatin1(
                                    QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16))))
{
}

SingleInstance::~SingleInstance()
{
    if (listening_ < 0)
        return;
    ::close(listening_);
    QFile::remove(serverPath_);
}

bool SingleInstance::activateRunningInstance()
{
    const QFileInfo socketFile(serverPath_);
    sockaddr_un address{};
    if (!socketFile.exists() || !ownedByThisUser(socketFile) || !socketAddress(serverPath_, address))
        return false;
    // A local connection is made or refused at once: no editor listening refuses it.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

bool SingleInstance::listen()
{
    if (listening_ >= 0)
        return true;
    if (bindAndListen())
        return true;
    // Something not this user's in the way: run without the single-instance test rather than not at all.
    const QFileInfo socketFile(serverPath_);
    if (!socketFile.exists() || !ownedByThisUser(socketFile))
        return false;
    // A socket left behind by an editor that crashed: nobody answered above, so it is stale.
    QFile::remove(serverPath_);
    return bindAndListen();
}

bool SingleInstance::bindAndListen()
{
    sockaddr_un address{};
    if (!socketAddress(serverPath_, address))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(socket, 4) != 0) {
        ::close(socket);
        return false;
    }
    listening_ = socket;
    notifier_ = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptWaiting);
    return true;
}

void SingleInstance::acceptWaiting()
{
    // Each connection is one later start asking this editor to come to the front; nothing is read from it.
    for (int socket; (socket = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::close(socket);
        emit activateRequested();
    }
}

} // namespace vkm

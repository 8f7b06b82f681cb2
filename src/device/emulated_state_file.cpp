#include "device/emulated_state_file.h"

#include "base/file_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vkm {

namespace {

QString notSaved(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot save the emulated mouse's state to %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

EmulatedStateFile::EmulatedStateFile(QString path, Locking locking) : path_(std::move(path)), locking_(locking) {}

EmulatedStateFile::~EmulatedStateFile()
{
    unlock();
}

bool EmulatedStateFile::lock(QString* error)
{
    const QFileInfo info(path_);
    const QString lockPath = info.dir().filePath(QStringLiteral(".%1.lock").arg(info.fileName()));
    // O_NOFOLLOW: a link planted in place of the lock file is refused rather than followed.
    lockFd_ =
        ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
    int result = lockFd_ < 0 ? -1 : 0;
    while (result == 0 && ::flock(lockFd_, LOCK_EX) != 0) {
        if (errno != EINTR)
            result = -1;
    }
    if (result == 0)
        return true;
    *error =
        notSaved(path_, QStringLiteral("cannot lock %1: %2")
                            .arg(QDir::toNativeSeparators(lockPath), QString::fromLocal8Bit(std::strerror(errno))));
    unlock();
    return false;
}

void EmulatedStateFile::unlock()
{
    if (lockFd_ >= 0)
        ::close(lockFd_); // closing the only descriptor releases the lock
    lockFd_ = -1;
}

bool EmulatedStateFile::write(const Image& image, QString* error)
{
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    QString reason;
    if (writeFileAtomically(path_, bytes, AtSymlink::ReplaceLink, &reason))
        return true;
    *error = QStringLiteral("Cannot save the emulated mouse's state. %1").arg(reason);
    return false;
}

bool EmulatedStateFile::attach(Image& image, QString* error)
{
    if (!lock(error))
        return false;
    removeLeftoverTemporaries(path_); // of a process killed while it saved
    const QFileInfo info(path_);
    bool attached = false;
    if (!info.exists() && !info.isSymLink()) {
        attached = write(image, error);
    } else if (const std::optional<QByteArray> bytes = readWholeFile(path_, error)) {
        attached = bytes->size() == static_cast<qsizetype>(image.size());
        if (attached)
            std::copy(bytes->begin(), bytes->end(), image.begin());
        else
            *error = QStringLiteral("%1 is not a mouse image: it holds %2 bytes instead of %3")
                         .arg(path_)
                         .arg(bytes->size())
                         .arg(image.size());
    }
    if (!attached || locking_ == Locking::EachSave)
        unlock();
    return attached;
}

bool EmulatedStateFile::save(Image& image, const WrittenBytes& written, QString* error)
{
    const bool lockedHere = lockFd_ < 0;
    if (lockedHere && !lock(error))
        return false;
    if (lockedHere) {
        // Another process may have saved since: its bytes stand wherever this mouse wrote nothing.
        const std::optional<QByteArray> bytes = readWholeFile(path_, nullptr);
        if (bytes && bytes->size() == static_cast<qsizetype>(image.size())) {
            for (std::size_t i = 0; i < image.size(); ++i)
                if (!written[i])
                    image[i] = static_cast<std::uint8_t>(bytes->at(static_cast<qsizetype>(i)));
        }
    }
    const bool saved = write(image, error);
    if (lockedHere)
        unlock();
    return saved;
}

} // namespace vkm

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

// The emulated mouse is a tool for tests and demonstrations: its own messages are in English.
Failure notSaved(const QString& path, const QString& reason)
{
    return failure(UserText::plain(QStringLiteral("Cannot save the emulated mouse's state to %1: %2")
                                       .arg(QDir::toNativeSeparators(path), reason)));
}

} // namespace

EmulatedStateFile::EmulatedStateFile(QString path, Locking locking) : path_(std::move(path)), locking_(locking) {}

EmulatedStateFile::~EmulatedStateFile()
{
    unlock();
}

Result<> EmulatedStateFile::lock()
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
        return {};
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    unlock();
    return notSaved(path_, QStringLiteral("cannot lock %1: %2").arg(QDir::toNativeSeparators(lockPath), reason));
}

void EmulatedStateFile::unlock()
{
    if (lockFd_ >= 0)
        ::close(lockFd_); // closing the only descriptor releases the lock
    lockFd_ = -1;
}

Result<> EmulatedStateFile::write(const Image& image)
{
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    if (const Result<> written = writeFileAtomically(path_, bytes, AtSymlink::ReplaceLink); !written)
        return failure(UserText::plain(
            QStringLiteral("Cannot save the emulated mouse's state. %1").arg(logText(written.message()))));
    return {};
}

// The image in the file, or created from `image` when there is no file.
Result<> EmulatedStateFile::readOrCreate(Image& image)
{
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink())
        return write(image);
    const Result<QByteArray> bytes = readWholeFile(path_);
    if (!bytes)
        return failure(bytes.message());
    if (bytes->size() != static_cast<qsizetype>(image.size()))
        return failure(UserText::plain(QStringLiteral("%1 is not a mouse image: it holds %2 bytes instead of %3")
                                           .arg(path_)
                                           .arg(bytes->size())
                                           .arg(image.size())));
    std::copy(bytes->begin(), bytes->end(), image.begin());
    return {};
}

Result<> EmulatedStateFile::attach(Image& image)
{
    if (Result<> locked = lock(); !locked)
        return locked;
    removeLeftoverTemporaries(path_); // of a process killed while it saved
    Result<> attached = readOrCreate(image);
    if (!attached || locking_ == Locking::EachSave)
        unlock();
    return attached;
}

Result<> EmulatedStateFile::save(Image& image, const WrittenBytes& written)
{
    const bool lockedHere = lockFd_ < 0;
    if (lockedHere) {
        if (Result<> locked = lock(); !locked)
            return locked;
        // Another process may have saved since: its bytes stand wherever this mouse wrote nothing; a file
        // that cannot be read has nothing to take in and is replaced below.
        const Result<QByteArray> bytes = readWholeFile(path_);
        if (bytes && bytes->size() == static_cast<qsizetype>(image.size())) {
            for (std::size_t i = 0; i < image.size(); ++i)
                if (!written[i])
                    image[i] = static_cast<std::uint8_t>(bytes->at(static_cast<qsizetype>(i)));
        }
    }
    Result<> saved = write(image);
    if (lockedHere)
        unlock();
    return saved;
}

} // namespace vkm

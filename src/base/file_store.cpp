#include "base/file_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vkm {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// What kind of thing a path names, for a refusal; empty for a regular file.
QString notRegularFileKind(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<QByteArray> readWholeFile(const QString& path, QString* error, qint64 limit)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("Cannot read %1: %2").arg(shown(path), reason);
        return std::nullopt;
    };
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return fail(systemError(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return fail(systemError(errno));
    if (const QString kind = notRegularFileKind(status.st_mode); !kind.isEmpty())
        return fail(QStringLiteral("it is %1, not a file").arg(kind));
    const auto tooLarge = [&] { return fail(QStringLiteral("it holds more than %1 bytes").arg(limit)); };
    if (status.st_size > limit)
        return tooLarge();
    // The size may change while reading: read at most one byte past the limit to notice.
    QByteArray bytes(limit + 1, Qt::Uninitialized);
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + total, static_cast<std::size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(systemError(errno));
        if (got == 0)
            break;
        total += got;
    }
    if (total > limit)
        return tooLarge();
    bytes.truncate(total);
    return bytes;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (const QString kind = notRegularFileKind(status.st_mode); !kind.isEmpty()) {
            if (error)
                *error =
                    QStringLiteral("Cannot write %1: it is %2, not a file; choose a file name").arg(shown(path), kind);
            return false;
        }
    }
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error)
        *error = QStringLiteral("Cannot write %1: %2").arg(shown(path), file.errorString());
    return written;
}

QString userDataFolder(const QString& overrideFolder)
{
    const QString folder =
        overrideFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : overrideFolder;
    QDir().mkpath(folder);
    return folder;
}

} // namespace vkm

#include "base/file_store.h"

#include "base/file_system_calls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

// Follows `path` through symbolic links to the file they name, which may not exist yet; false when the links
// run in a circle.
bool linkedFile(QString& path)
{
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return true;
        path = info.symLinkTarget();
    }
    return false;
}

// Writes all of `bytes`, again after an interrupted or short write; false with errno set on a failure.
bool writeAll(FileSystemCalls& calls, int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = calls.write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return false;
        if (wrote == 0) {
            errno = EIO; // a write that makes no progress would loop for ever
            return false;
        }
        done += wrote;
    }
    return true;
}

// False with errno set when the folder could not be synced; a file system that cannot sync folders at all
// (EINVAL) has nothing to confirm.
bool syncFolder(FileSystemCalls& calls, const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = calls.fsync(fd) == 0 || errno == EINVAL;
    const int syncError = errno;
    ::close(fd);
    errno = syncError;
    return synced;
}

// The name of a temporary file that is to replace `fileName`: hidden, with `unique` in it.
QString temporaryName(const QString& fileName, const QString& unique)
{
    return QStringLiteral(".%1.%2.tmp").arg(fileName, unique);
}

// A new file beside `target` that is removed again unless kept.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& target) : target_(target) {}
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.isEmpty() && !kept_)
            ::unlink(name_.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the file exclusively under a fresh name, with the mode a new file gets (0666 less the umask).
    bool create()
    {
        const QFileInfo info(target_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString unique = QString::number(QRandomGenerator::global()->generate(), 16);
            const QString name = QDir(info.absolutePath()).filePath(temporaryName(info.fileName(), unique));
            const QByteArray encoded = QFile::encodeName(name);
            fd_ = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd_ >= 0) {
                name_ = encoded;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }
    // Gives the file the owner (where permitted) and the mode of the file it replaces.
    bool takeOwnerAndMode(const struct stat& replaced)
    {
        // Only the superuser may give a file away; without that right the new file stays the user's own.
        if (::fchown(fd_, replaced.st_uid, replaced.st_gid) != 0 && errno != EPERM)
            return false;
        return ::fchmod(fd_, replaced.st_mode & 07777) == 0;
    }
    bool close(FileSystemCalls& calls)
    {
        const int fd = fd_;
        fd_ = -1; // closed even when close reports an error
        return calls.close(fd) == 0;
    }
    void keep() { kept_ = true; }
    int descriptor() const { return fd_; }
    const QByteArray& name() const { return name_; }

private:
    QString target_;
    QByteArray name_;
    int fd_ = -1;
    bool kept_ = false;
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

bool writeFileAtomically(const QString& path, const QByteArray& bytes, AtSymlink atSymlink, QString* error)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(shown(path), reason);
        return false;
    };
    QString target = path;
    if (atSymlink == AtSymlink::ReplaceLinkedFile && !linkedFile(target))
        return fail(systemError(ELOOP));
    struct stat status {};
    const bool exists = ::lstat(QFile::encodeName(target).constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        return fail(systemError(errno));
    const bool replacesRegularFile = exists && S_ISREG(status.st_mode);
    if (exists && !replacesRegularFile && !S_ISLNK(status.st_mode))
        return fail(QStringLiteral("it is %1, not a file; choose a file name").arg(notRegularFileKind(status.st_mode)));

    TemporaryFile temporary(target);
    if (!temporary.create())
        return fail(systemError(errno));
    if (replacesRegularFile && !temporary.takeOwnerAndMode(status))
        return fail(systemError(errno));
    FileSystemCalls& calls = fileSystemCalls();
    if (!writeAll(calls, temporary.descriptor(), bytes) || calls.fsync(temporary.descriptor()) != 0 ||
        !temporary.close(calls) ||
        calls.rename(temporary.name().constData(), QFile::encodeName(target).constData()) != 0)
        return fail(systemError(errno));
    temporary.keep();
    // The rename lasts through a crash only once the folder that holds the new name is on the disk too.
    if (!syncFolder(calls, QFileInfo(target).absolutePath())) {
        if (error)
            *error = QStringLiteral("%1 was written, but the system could not confirm it is on the disk: %2")
                         .arg(shown(path), systemError(errno));
        return false;
    }
    return true;
}

void removeLeftoverTemporaries(const QString& path)
{
    const QFileInfo info(path);
    QDir folder = info.absoluteDir();
    for (const QString& name :
         folder.entryList({temporaryName(info.fileName(), QStringLiteral("*"))}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

QString userDataFolder(const QString& overrideFolder)
{
    const QString folder =
        overrideFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : overrideFolder;
    QDir().mkpath(folder);
    return folder;
}

} // namespace vkm

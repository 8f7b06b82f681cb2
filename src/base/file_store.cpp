#include "base/file_store.h"

#include "base/file_system_calls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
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

// Which way a path fails to be a regular file; Regular for a regular file.
enum class PathKind { Regular, Folder, Fifo, Socket, Device, Other };

PathKind pathKind(mode_t mode)
{
    if (S_ISREG(mode))
        return PathKind::Regular;
    if (S_ISDIR(mode))
        return PathKind::Folder;
    if (S_ISFIFO(mode))
        return PathKind::Fifo;
    if (S_ISSOCK(mode))
        return PathKind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return PathKind::Device;
    return PathKind::Other;
}

// The refusal of a path that is not a regular file: the key of the first of the five texts (folder, FIFO,
// socket, device, other) that follow each other in the tables.
Failure notRegularFile(int firstKey, const QString& path, PathKind kind)
{
    const int offset = static_cast<int>(kind) - static_cast<int>(PathKind::Folder);
    return failure(UserText::fromTable(QStringLiteral("Str%1").arg(firstKey + offset), {shown(path)}));
}

constexpr int ReadFailedKey = 1060;       // "Cannot read %1: %2"
constexpr int ReadNotFileKey = 1061;      // "Cannot read %1: it is a folder, not a file" .. 1065
constexpr int ReadTooLargeKey = 1066;     // "Cannot read %1: it holds more than %2 bytes"
constexpr int WriteFailedKey = 1067;      // "Cannot write %1: %2"
constexpr int WriteNotFileKey = 1068;     // "Cannot write %1: it is a folder, not a file; ..." .. 1072
constexpr int WriteUnconfirmedKey = 1073; // "%1 was written, but the system could not confirm it is on the disk: %2"

Failure failedWithReason(int key, const QString& path, const QString& reason)
{
    return failure(UserText::fromTable(QStringLiteral("Str%1").arg(key), {shown(path), reason}));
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

Result<QByteArray> readWholeFile(const QString& path, qint64 limit)
{
    const auto fail = [&](int error) { return failedWithReason(ReadFailedKey, path, systemError(error)); };
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return fail(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return fail(errno);
    if (const PathKind kind = pathKind(status.st_mode); kind != PathKind::Regular)
        return notRegularFile(ReadNotFileKey, path, kind);
    const auto tooLarge = [&] { return failedWithReason(ReadTooLargeKey, path, QString::number(limit)); };
    if (status.st_size > limit)
        return tooLarge();
    // Room for the size the file has now and one byte more, which shows a file that grew while it is read (or
    // one, such as those in /proc, that tells no size); the room then grows up to one byte past the limit.
    QByteArray bytes(std::min<qint64>(status.st_size, limit) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > limit)
                break;
            bytes.resize(std::min<qint64>(2 * total, limit + 1));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + total, static_cast<std::size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(errno);
        if (got == 0)
            break;
        total += got;
    }
    if (total > limit)
        return tooLarge();
    bytes.truncate(total);
    return bytes;
}

Result<> writeFileAtomically(const QString& path, const QByteArray& bytes, AtSymlink atSymlink)
{
    const auto fail = [&](int error) { return failedWithReason(WriteFailedKey, path, systemError(error)); };
    QString target = path;
    if (atSymlink == AtSymlink::ReplaceLinkedFile && !linkedFile(target))
        return fail(ELOOP);
    struct stat status {};
    const bool exists = ::lstat(QFile::encodeName(target).constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        return fail(errno);
    const PathKind kind = exists ? pathKind(status.st_mode) : PathKind::Regular;
    if (kind != PathKind::Regular && !S_ISLNK(status.st_mode))
        return notRegularFile(WriteNotFileKey, path, kind);
    const bool replacesRegularFile = exists && kind == PathKind::Regular;

    TemporaryFile temporary(target);
    if (!temporary.create())
        return fail(errno);
    if (replacesRegularFile && !temporary.takeOwnerAndMode(status))
        return fail(errno);
    FileSystemCalls& calls = fileSystemCalls();
    if (!writeAll(calls, temporary.descriptor(), bytes) || calls.fsync(temporary.descriptor()) != 0 ||
        !temporary.close(calls) ||
        calls.rename(temporary.name().constData(), QFile::encodeName(target).constData()) != 0)
        return fail(errno);
    temporary.keep();
    // The rename lasts through a crash only once the folder that holds the new name is on the disk too.
    if (!syncFolder(calls, QFileInfo(target).absolutePath()))
        return failedWithReason(WriteUnconfirmedKey, path, systemError(errno));
    return {};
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

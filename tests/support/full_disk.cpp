/*
 * Mounts a 64 KB tmpfs over a scratch folder and fills it completely, recording the reason when
 * mounting fails.
 */
#include "support/full_disk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vkm::test {

FullDisk::FullDisk()
{
    const QByteArray where = QFile::encodeName(dir_.path());
    if (!dir_.isValid()) {
        reason_ = "no scratch folder to mount a small file system in";
    } else if (::mount("vkm-full-disk", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
        reason_ = std::string("a small tmpfs cannot be mounted here (") + std::strerror(errno) +
                  "); run the test as root or under unshare -Urm";
    } else {
        mounted_ = true;
    }
}

FullDisk::~FullDisk()
{
    // MNT_DETACH unmounts at once even if a file there is still open. The folder itself is removed
    // afterwards, when dir_ is destroyed.
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

QString FullDisk::path(const QString& name) const
{
    return dir_.filePath(name);
}

bool FullDisk::fill()
{
    // O_EXCL makes a second fill fail at open and return false instead of reusing the filler.
    const int fd = ::open(QFile::encodeName(path(QStringLiteral(".filler"))).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const char block[512] = {};
    ssize_t wrote = 0;
    do {
        wrote = ::write(fd, block, sizeof block);
    } while (wrote > 0 || (wrote < 0 && errno == EINTR));
    // Whatever room a partial block leaves is taken byte by byte.
    while (::write(fd, block, 1) == 1) {
    }
    // Only ENOSPC from the last write counts as full; any other error returns false.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

} // namespace vkm::test

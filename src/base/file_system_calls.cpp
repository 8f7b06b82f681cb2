/*
 * Routes a file replacement's write, fsync, close and rename through one object: the real system
 * calls unless a test installed others.
 */
#include "base/file_system_calls.h"

#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace vkm {

namespace {

FileSystemCalls realCalls;
// Null means the real calls; it is atomic so that a swap made on one thread is seen whole by
// another.
std::atomic<FileSystemCalls*> installed{nullptr};

} // namespace

ssize_t FileSystemCalls::write(int fd, const void* data, size_t size)
{
    return ::write(fd, data, size);
}

int FileSystemCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int FileSystemCalls::close(int fd)
{
    return ::close(fd);
}

int FileSystemCalls::rename(const char* from, const char* to)
{
    return std::rename(from, to);
}

FileSystemCalls& fileSystemCalls()
{
    FileSystemCalls* calls = installed.load();
    return calls ? *calls : realCalls;
}

FileSystemCalls* installFileSystemCalls(FileSystemCalls* calls)
{
    return installed.exchange(calls);
}

} // namespace vkm

#pragma once

#include <sys/types.h>

namespace vkm {

// The system calls through which a file replacement writes, syncs, closes and renames, so tests can make
// any one of them fail the way a full or broken disk would. The program always uses the real calls.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
};

// The calls in use: the real ones unless a test installed others.
FileSystemCalls& fileSystemCalls();

// Makes `calls` the calls in use and returns the previous ones; for tests, through ScopedFileSystemCalls
// (tests/support/failing_file_system.h). Null puts the real calls back.
FileSystemCalls* installFileSystemCalls(FileSystemCalls* calls);

} // namespace vkm

#pragma once

#include "base/file_system_calls.h"

#include <cerrno>

namespace vkm::test {

// Installs `calls` as the calls file replacements make, for as long as it lives.
class ScopedFileSystemCalls {
public:
    explicit ScopedFileSystemCalls(FileSystemCalls& calls) : previous_(installFileSystemCalls(&calls)) {}
    ~ScopedFileSystemCalls() { installFileSystemCalls(previous_); }
    ScopedFileSystemCalls(const ScopedFileSystemCalls&) = delete;
    ScopedFileSystemCalls& operator=(const ScopedFileSystemCalls&) = delete;

private:
    FileSystemCalls* previous_;
};

// The real calls, except that one step fails with `error` the way a full or broken disk makes it fail.
// Writes are also cut short and interrupted first, as a signal or a nearly full disk does, which a careful
// writer must simply continue.
class FailingFileSystem : public FileSystemCalls {
public:
    enum class Step { None, Write, Fsync, Close, Rename };

    FailingFileSystem(Step step, int error) : step_(step), error_(error) {}

    ssize_t write(int fd, const void* data, size_t size) override
    {
        if (++writes_ == 1)
            return fail(EINTR);
        if (step_ == Step::Write && writes_ > 2)
            return fail(error_);
        return FileSystemCalls::write(fd, data, size > 1 ? size / 2 : size);
    }
    int fsync(int fd) override { return step_ == Step::Fsync ? fail(error_) : FileSystemCalls::fsync(fd); }
    int close(int fd) override
    {
        const int closed = FileSystemCalls::close(fd); // the descriptor is gone even when close reports an error
        return step_ == Step::Close ? fail(error_) : closed;
    }
    int rename(const char* from, const char* to) override
    {
        return step_ == Step::Rename ? fail(error_) : FileSystemCalls::rename(from, to);
    }

private:
    static int fail(int error)
    {
        errno = error;
        return -1;
    }

    Step step_;
    int error_;
    int writes_ = 0;
};

} // namespace vkm::test

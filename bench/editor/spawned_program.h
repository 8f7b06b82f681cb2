#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

// A program started with posix_spawn, its standard output on a pipe that is read only for marker lines (stderr
// stays the bench's). Ended with SIGTERM (SIGKILL after 3 s) when it goes out of scope; the next start only
// begins once it is gone.
class SpawnedProgram {
public:
    SpawnedProgram(const std::string& path, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment);
    ~SpawnedProgram();
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    pid_t pid() const { return pid_; } // 0 when it could not be started
    int outputDescriptor() const { return output_; }
    // The complete lines written since the last call; false once the program closed its output.
    bool readLines(std::vector<std::string>& lines);
    bool running();

private:
    pid_t pid_ = 0;
    bool ended_ = false; // reaped already
    int output_ = -1;
    std::string pending_;
};

} // namespace bench

/*
 * Starts a child with posix_spawn, with its standard output piped back and read without blocking,
 * and ends and reaps it on destruction. The constructor sets pid_ and output_. readLines gathers
 * complete lines across calls through pending_. running and the destructor share ended_, so a
 * child that one of them has reaped is not waited for again.
 */
#include "spawned_program.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {

namespace {
// The pointers point into `strings`, which must outlive the list and stay unchanged; the closing
// null is the terminator posix_spawn expects.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> list;
    for (std::string& s : strings)
        list.push_back(s.data());
    list.push_back(nullptr);
    return list;
}

// Waits up to `ms` for `pid` to end; true when it has.
bool reaped(pid_t pid, int ms)
{
    // Tries every 5 ms, so 3000 ms means about 600 non-blocking waitpid calls.
    for (int waited = 0; waited <= ms; waited += 5) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}
} // namespace

SpawnedProgram::SpawnedProgram(const std::string& path, const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment)
{
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child, except the copy that dup2 makes on
    // stdout, because dup2 does not carry the flag over.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environment;
    const std::vector<char*> argvList = pointers(argv);
    const std::vector<char*> envpList = pointers(envp);
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argvList.data(), envpList.data()) != 0)
        pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end is closed, so read returns 0 once the child, the only writer left,
    // closes its stdout.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
    // Non-blocking, so readLines returns once the pipe is drained instead of waiting for the
    // child.
    fcntl(output_, F_SETFL, O_NONBLOCK);
}

SpawnedProgram::~SpawnedProgram()
{
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGTERM);
        if (!reaped(pid_, 3000)) {
            kill(pid_, SIGKILL);
            reaped(pid_, 3000);
        }
    }
    if (output_ >= 0)
        close(output_);
}

bool SpawnedProgram::readLines(std::vector<std::string>& lines)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got == 0)
            return false;
        // EAGAIN or EINTR means nothing more for now while the program may still write, so true.
        if (got < 0)
            return errno == EAGAIN || errno == EINTR;
        pending_.append(buffer, std::size_t(got));
        // A trailing partial line waits in pending_ for the next call; for example "a\nb" yields
        // "a" and keeps "b".
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            lines.push_back(pending_.substr(0, end));
    }
}

bool SpawnedProgram::running()
{
    // WNOHANG reaps the child if it has ended and never blocks; ended_ then stops the destructor
    // from signalling a reaped pid.
    if (pid_ > 0 && !ended_ && waitpid(pid_, nullptr, WNOHANG) == pid_)
        ended_ = true;
    return pid_ > 0 && !ended_;
}

} // namespace bench

#pragma once

#include <sys/types.h>

namespace bench {

struct MemoryMegabytes {
    double resident = -1;
    double proportional = -1;
};

// Rss and Pss over every mapping of the process (/proc/PID/smaps_rollup); -1 when unreadable.
MemoryMegabytes memoryOf(pid_t pid);

// User and system time of all threads of the process, in seconds (clock-tick resolution); -1 when unreadable.
double cpuSecondsOf(pid_t pid);

} // namespace bench

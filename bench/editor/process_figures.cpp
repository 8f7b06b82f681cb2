/*
 * Reads a process's memory and CPU figures from Linux /proc files: memoryOf parses smaps_rollup
 * and cpuSecondsOf the stat line, and each opens its file afresh on every call, so any call sees
 * the process as it is at that moment.
 */
#include "process_figures.h"

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace bench {

MemoryMegabytes memoryOf(pid_t pid)
{
    MemoryMegabytes megabytes;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string name;
    double kilobytes = 0;
    std::string unit;
    std::string line;
    while (std::getline(rollup, line)) {
        std::istringstream fields(line);
        // Lines without a name followed by a number, such as the rollup's header line, are
        // skipped; the kB unit after the number is never read.
        if (!(fields >> name >> kilobytes))
            continue;
        if (name == "Rss:")
            megabytes.resident = kilobytes / 1024.0;
        else if (name == "Pss:")
            megabytes.proportional = kilobytes / 1024.0;
    }
    return megabytes;
}

double cpuSecondsOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return -1;
    // After the command name in parentheses: state is field 3 of the line, utime and stime fields 14 and 15.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number >= 14)
            ticks += std::stod(field);
    // Ticks to seconds, for example 250 ticks at 100 ticks a second give 2.5 s.
    return ticks / double(sysconf(_SC_CLK_TCK));
}

} // namespace bench

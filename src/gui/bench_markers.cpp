/*
 * Reads VKM_BENCH_MARKERS afresh on each call, so printBenchMarker prints and flushes its line
 * only while that variable is exactly "1".
 */
#include "gui/bench_markers.h"

#include <QString>
#include <cstdio>

namespace vkm {

bool benchMarkersWanted()
{
    return qEnvironmentVariable("VKM_BENCH_MARKERS") == QLatin1String("1");
}

void printBenchMarker(const char* name)
{
    if (!benchMarkersWanted())
        return;
    std::printf("vkm-bench: %s\n", name);
    std::fflush(stdout);
}

} // namespace vkm

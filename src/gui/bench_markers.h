#pragma once

namespace vkm {

// Moments bench_editor times from outside the process. With VKM_BENCH_MARKERS=1 in the environment each one is
// a line "vkm-bench: NAME" on stdout, flushed at once; otherwise nothing is printed.
bool benchMarkersWanted();
void printBenchMarker(const char* name);

} // namespace vkm

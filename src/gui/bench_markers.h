#pragma once

class QWidget;

namespace vkm {

// Moments bench_editor times from outside the process. With VKM_BENCH_MARKERS=1 in the environment each one is
// a line "vkm-bench: NAME" on stdout, flushed at once; otherwise nothing is printed.
bool benchMarkersWanted();
void printBenchMarker(const char* name);

// Prints "vkm-bench: painted WIDTHxHEIGHT" once, when the first paint of `window` and its children is done.
void markFirstPaint(QWidget& window);

} // namespace vkm

// Whole-image transfers through the memory commands against the emulated mouse, and the same number of bare
// emulated feature-report calls. The difference per report is what the link and the piece splitting cost.
#include "device/emulated_mouse.h"
#include "device/hid_link.h"
#include "device/memory_commands.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using namespace vkm;

// bareRead and bareWrite send exactly this many reports per image, so each items-processed figure
// counts reports the same way for the bare and the linked runs.
constexpr int ReportsPerImage = 1 + 293; // one command, then one report per 7 bytes

// Owns one emulated mouse and reaches it two ways: through the link and memory commands under
// test, and through a device handle opened directly on it for the bare calls. Members are built in
// declaration order, and link and memory take earlier members, so that order must stay.
struct Rig {
    EmulatedMouse mouse{EmulatedMouse::StoredImage{}};
    HidLink link{mouse};
    ExchangeHooks hooks;
    Timing timing;
    MemoryCommands memory{link, hooks, timing};
    std::unique_ptr<HidDevice> bare;
    EmulatedMouse::StoredImage buffer{};

    Rig()
    {
        // Frame logging off, so its cost is not part of any timing.
        mouse.setFrameLogging(false);
        std::uint32_t version = 0;
        // Has the link find the emulated mouse by its default vendor and product ids, so the
        // memory commands have a device to talk to.
        link.findDevice(EmulatedMouse::DefaultVendorId, EmulatedMouse::DefaultProductId, version);
        OpenStatus status;
        // The bare handle is opened on the first device the mouse enumerates.
        bare = mouse.open(mouse.enumerate().front().path, status);
    }

    bool bareRead()
    {
        FeatureReport report{report_id::Command, command::readStored, 0, 0, 0x08, 0x00};
        bool answered = bare->setFeature(report);
        for (int i = 1; i < ReportsPerImage; ++i) {
            report = {report_id::Data};
            // getFeature sits before the && so every report is still fetched after a failure,
            // while answered stays false once any exchange has failed.
            answered = bare->getFeature(report) == FeatureReportLength && answered;
        }
        return answered;
    }
    bool bareWrite()
    {
        FeatureReport report{report_id::Command, command::writeStored, 0, 0, 0x08, 0x00};
        bool sent = bare->setFeature(report);
        for (int i = 1; i < ReportsPerImage; ++i) {
            // Each data report carries seven filler bytes after its id; the bare write only needs
            // reports of the right shape.
            report = {report_id::Data, 1, 2, 3, 4, 5, 6, 7};
            sent = bare->setFeature(report) && sent;
        }
        return sent;
    }
    // Reads the whole image at address 0 into buffer through the memory commands, which do the
    // piece splitting themselves.
    bool read() { return memory.readStored(0, buffer); }
    bool write() { return memory.writeStored(0, buffer); }
};

void BM_BareEmulatedRead(benchmark::State& state)
{
    Rig rig;
    // SkipWithError marks the run as failed and ends the loop.
    for (auto _ : state)
        if (!rig.bareRead())
            state.SkipWithError("the emulated mouse refused a report");
    // Items are reports, so the printed rate is per report and compares directly with the linked
    // runs.
    state.SetItemsProcessed(state.iterations() * ReportsPerImage);
}
BENCHMARK(BM_BareEmulatedRead);

void BM_ReadStoredWholeImage(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        if (!rig.read())
            state.SkipWithError("the emulated mouse refused a report");
        // Keeps the buffer the read filled from being optimised away.
        benchmark::DoNotOptimize(rig.buffer);
    }
    state.SetItemsProcessed(state.iterations() * ReportsPerImage);
}
BENCHMARK(BM_ReadStoredWholeImage);

void BM_BareEmulatedWrite(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state)
        if (!rig.bareWrite())
            state.SkipWithError("the emulated mouse refused a report");
    state.SetItemsProcessed(state.iterations() * ReportsPerImage);
}
BENCHMARK(BM_BareEmulatedWrite);

void BM_WriteStoredWholeImage(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state)
        if (!rig.write())
            state.SkipWithError("the emulated mouse refused a report");
    state.SetItemsProcessed(state.iterations() * ReportsPerImage);
}
BENCHMARK(BM_WriteStoredWholeImage);

// Mean time of one call of `f`, over enough calls to last about half a second.
template <typename F> double secondsPerCall(F f)
{
    using clock = std::chrono::steady_clock;
    int calls = 0;
    const auto start = clock::now();
    while (clock::now() - start < std::chrono::milliseconds(500)) {
        f();
        ++calls;
    }
    // Mean over every call made in about 500 ms; for example 1,000 calls in 0.5 s give 0.5 ms
    // each.
    return std::chrono::duration<double>(clock::now() - start).count() / calls;
}

void printOverheadPerReport()
{
    Rig rig;
    // One Rig serves all four measurements; each difference is what the link and memory commands
    // add to the same number of bare reports.
    const double readOverhead = (secondsPerCall([&] { benchmark::DoNotOptimize(rig.read()); }) -
                                 secondsPerCall([&] { benchmark::DoNotOptimize(rig.bareRead()); }));
    const double writeOverhead = (secondsPerCall([&] { benchmark::DoNotOptimize(rig.write()); }) -
                                  secondsPerCall([&] { benchmark::DoNotOptimize(rig.bareWrite()); }));
    // Seconds per image over ReportsPerImage, times 1e6, gives microseconds per report; for
    // example 0.294 ms more per image is 1 us per report.
    std::printf("overhead per report over the bare emulated call: read %.3f us, write %.3f us (target: under 5 us)\n",
                readOverhead / ReportsPerImage * 1e6, writeOverhead / ReportsPerImage * 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after the registered benchmarks, in the same process, on a fresh Rig of its own.
    printOverheadPerReport();
    return 0;
}

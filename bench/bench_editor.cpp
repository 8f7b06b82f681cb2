// What a user sees of the editor, measured from outside: the real `vkm-editor --emulate` and a bare Qt window of
// the same size are started by turns on a private X display without a window manager, and the X server tells
// when each maps its window and first draws into it (DAMAGE), the same for both. The first start of each is
// reported apart from the warm starts that follow, interleaved (editor-bare, then bare-editor, ...), with their
// least, median and greatest times. Then resident and proportional memory 5 s after the mouse's buttons are
// shown, the same after the editor has shown every page of its button bar and the fire macro page, and after the
// engineering page too, and the CPU of all threads over IDLE_SECONDS at rest.
//   bench_editor [IDLE_SECONDS [WARM_STARTS]]    (VKM_BENCH_EDITOR=PATH measures another build of the editor)
#include "editor/private_display.h"
#include "editor/process_figures.h"
#include "editor/spawned_program.h"
#include "editor/window_watch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace bench;

namespace {

constexpr auto StartTimeout = std::chrono::seconds(20);
constexpr auto Settle = std::chrono::milliseconds(300); // between one program's end and the next start
constexpr auto MemorySettle = std::chrono::seconds(5);

double msSince(Clock::time_point from, std::optional<Clock::time_point> to)
{
    return to ? std::chrono::duration<double, std::milli>(*to - from).count() : -1;
}

// One start: spawn to map, to first frame, and (the editor) to the mouse's buttons and to every page shown.
struct StartTimes {
    double mappedMs = -1;
    double paintedMs = -1;
    double buttonsMs = -1;
    double visitedMs = -1;
    int width = 0;
    int height = 0;
};

struct Program {
    const char* title;
    std::string path;
    std::vector<std::string> arguments;
    const char* awaitedMarker; // besides the first frame; null for none
};

// The program running, its times so far; waits until the first frame and the awaited marker have come.
class Run {
public:
    Run(const Program& program, const std::vector<std::string>& environment, WindowWatch& watch)
        : started_(Clock::now()), process_(program.path, program.arguments, environment), watch_(watch)
    {
        watch_.follow(process_.pid());
        const auto deadline = started_ + StartTimeout;
        while (Clock::now() < deadline && process_.running() && !(watch_.seen().painted && markerSeen(program)))
            wait(std::chrono::milliseconds(50));
        times_.mappedMs = msSince(started_, watch_.seen().mapped);
        times_.paintedMs = msSince(started_, watch_.seen().painted);
        times_.width = watch_.seen().width;
        times_.height = watch_.seen().height;
        complete_ = watch_.seen().painted && markerSeen(program);
        if (!complete_)
            std::fprintf(stderr, "%s: %s within %lld s\n", program.title,
                         watch_.seen().painted ? "no marker" : "no window drawn",
                         static_cast<long long>(StartTimeout.count()));
    }

    bool complete() const { return complete_; }
    const StartTimes& times() const { return times_; }
    pid_t pid() const { return process_.pid(); }

    // Waits for `marker`; false when it did not come in time.
    bool awaitMarker(const char* marker)
    {
        const auto deadline = Clock::now() + StartTimeout;
        while (Clock::now() < deadline && process_.running() && !seen(marker))
            wait(std::chrono::milliseconds(50));
        return seen(marker);
    }

private:
    bool markerSeen(const Program& program) const { return !program.awaitedMarker || seen(program.awaitedMarker); }
    bool seen(const char* marker) const
    {
        return std::find(markers_.begin(), markers_.end(), std::string("vkm-bench: ") + marker) != markers_.end();
    }

    void wait(std::chrono::milliseconds most)
    {
        pollfd fds[2] = {{watch_.fileDescriptor(), POLLIN, 0}, {process_.outputDescriptor(), POLLIN, 0}};
        poll(fds, 2, int(most.count()));
        watch_.readEvents();
        std::vector<std::string> lines;
        if (process_.readLines(lines)) {
            for (const std::string& line : lines) {
                const double ms = msSince(started_, Clock::now());
                if (line == "vkm-bench: buttons" && times_.buttonsMs < 0)
                    times_.buttonsMs = ms;
                if (line == "vkm-bench: visited" && times_.visitedMs < 0)
                    times_.visitedMs = ms;
                markers_.push_back(line);
            }
        }
    }

    Clock::time_point started_;
    SpawnedProgram process_;
    WindowWatch& watch_;
    std::vector<std::string> markers_;
    StartTimes times_;
    bool complete_ = false;
};

std::optional<StartTimes> startOnce(const Program& program, const std::vector<std::string>& environment,
                                    WindowWatch& watch)
{
    std::optional<StartTimes> times;
    {
        Run run(program, environment, watch);
        if (run.complete())
            times = run.times();
    }
    std::this_thread::sleep_for(Settle);
    watch.readEvents();
    return times;
}

struct Spread {
    double least = -1;
    double median = -1;
    double greatest = -1;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return {};
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median, values.back()};
}

struct StartFigures {
    StartTimes first;
    std::vector<StartTimes> warm;
};

Spread warmSpread(const StartFigures& figures, double StartTimes::*field)
{
    std::vector<double> values;
    for (const StartTimes& times : figures.warm)
        values.push_back(times.*field);
    return spreadOf(values);
}

std::string number(double value, const char* format)
{
    if (value < 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void printStartRow(const char* figure, const StartFigures& editor, const StartFigures* bare, double StartTimes::*field)
{
    const Spread e = warmSpread(editor, field);
    std::printf("%-30s %6s %5s %6s %5s", figure, number(editor.first.*field, "%.0f").c_str(),
                number(e.least, "%.0f").c_str(), number(e.median, "%.0f").c_str(), number(e.greatest, "%.0f").c_str());
    if (!bare) {
        std::printf("\n");
        return;
    }
    const Spread b = warmSpread(*bare, field);
    std::printf("   %6s %5s %6s %5s   %5s\n", number(bare->first.*field, "%.0f").c_str(),
                number(b.least, "%.0f").c_str(), number(b.median, "%.0f").c_str(), number(b.greatest, "%.0f").c_str(),
                b.median > 0 && e.median >= 0 ? number(e.median / b.median, "%.2f").c_str() : "-");
}

void printFigureRow(const char* figure, double editor, double bare, const char* format)
{
    std::printf("%-52s %10s %10s %8s\n", figure, number(editor, format).c_str(), number(bare, format).c_str(),
                editor >= 0 && bare > 0 ? number(editor / bare, "%.2f").c_str() : "-");
}

// The memory of a program settled MemorySettle after `marker` (or its first frame), then its CPU at rest.
struct RestFigures {
    MemoryMegabytes memory;
    double idleCpuPercent = -1;
};

std::optional<RestFigures> atRest(const Program& program, const std::vector<std::string>& environment,
                                  WindowWatch& watch, const char* marker, int idleSeconds)
{
    Run run(program, environment, watch);
    if (!run.complete() || (marker && !run.awaitMarker(marker)))
        return std::nullopt;
    std::this_thread::sleep_for(MemorySettle);
    RestFigures figures;
    figures.memory = memoryOf(run.pid());
    if (idleSeconds > 0) {
        const double before = cpuSecondsOf(run.pid());
        const auto from = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
        figures.idleCpuPercent = (cpuSecondsOf(run.pid()) - before) / seconds * 100.0;
    }
    return figures;
}

std::vector<std::string> childEnvironment(const std::string& display, const std::string& folder)
{
    std::vector<std::string> environment;
    const char* replaced[] = {"DISPLAY=",         "WAYLAND_DISPLAY=",   "QT_QPA_PLATFORM=",      "XDG_RUNTIME_DIR=",
                              "XDG_CONFIG_HOME=", "VKM_BENCH_MARKERS=", "VKM_BENCH_VISIT_PAGES="};
    for (char** entry = environ; *entry; ++entry) {
        const bool isReplaced = std::any_of(std::begin(replaced), std::end(replaced), [&](const char* name) {
            return std::strncmp(*entry, name, std::strlen(name)) == 0;
        });
        if (!isReplaced)
            environment.emplace_back(*entry);
    }
    // Private runtime and settings folders: no other running editor answers in its place, no remembered choice.
    environment.push_back("DISPLAY=" + display);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    environment.push_back("XDG_RUNTIME_DIR=" + folder + "/runtime");
    environment.push_back("XDG_CONFIG_HOME=" + folder + "/config");
    environment.push_back("VKM_BENCH_MARKERS=1");
    return environment;
}

} // namespace

int main(int argc, char** argv)
{
    const int idleSeconds = argc > 1 ? std::max(0, std::atoi(argv[1])) : 60;
    const int warmStarts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    PrivateDisplay display;
    if (display.name().empty()) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    WindowWatch watch(display.name());
    if (!watch.error().empty()) {
        std::fprintf(stderr, "%s\n", watch.error().c_str());
        return 1;
    }
    char folderTemplate[] = "/tmp/bench-editor-XXXXXX";
    if (!mkdtemp(folderTemplate)) {
        std::perror("bench folder");
        return 1;
    }
    const std::string folder = folderTemplate;
    for (const char* sub : {"/runtime", "/config"})
        std::filesystem::create_directory(folder + sub);
    std::filesystem::permissions(folder + "/runtime", std::filesystem::perms::owner_all);
    const std::vector<std::string> environment = childEnvironment(display.name(), folder);

    // VKM_BENCH_EDITOR names another build of the editor to measure, such as one from before a change.
    const char* otherEditor = std::getenv("VKM_BENCH_EDITOR");
    Program editor{"vkm-editor", otherEditor ? otherEditor : VKM_EDITOR_PATH, {"--emulate", "--set", "1"}, "buttons"};
    StartFigures editorStarts;
    StartFigures bareStarts;
    // The editor first: its window's size is the bare window's.
    const std::optional<StartTimes> editorFirst = startOnce(editor, environment, watch);
    if (!editorFirst)
        return 1;
    editorStarts.first = *editorFirst;
    const Program bare{"bare window",
                       VKM_BARE_WINDOW_PATH,
                       {std::to_string(editorFirst->width), std::to_string(editorFirst->height)},
                       nullptr};
    const std::optional<StartTimes> bareFirst = startOnce(bare, environment, watch);
    if (!bareFirst)
        return 1;
    bareStarts.first = *bareFirst;
    for (int round = 0; round < warmStarts; ++round) {
        const bool editorFirstThisRound = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isEditor = (turn == 0) == editorFirstThisRound;
            const std::optional<StartTimes> times = startOnce(isEditor ? editor : bare, environment, watch);
            if (!times)
                return 1;
            (isEditor ? editorStarts : bareStarts).warm.push_back(*times);
        }
    }

    std::vector<std::string> ordinaryPages = environment;
    ordinaryPages.push_back("VKM_BENCH_VISIT_PAGES=ordinary");
    std::vector<std::string> allPages = environment;
    allPages.push_back("VKM_BENCH_VISIT_PAGES=all");
    const std::optional<RestFigures> editorRest = atRest(editor, environment, watch, "buttons", idleSeconds);
    const std::optional<RestFigures> editorOrdinary = atRest(editor, ordinaryPages, watch, "visited", 0);
    const std::optional<RestFigures> editorAll = atRest(editor, allPages, watch, "visited", 0);
    const std::optional<RestFigures> bareRest = atRest(bare, environment, watch, nullptr, idleSeconds);
    if (!editorRest || !bareRest)
        return 1;

    std::printf("private Xvfb %s without a window manager, window %dx%d; times from spawn in ms, seen by the X "
                "server;\nfirst start of each, then %d warm starts of each, interleaved\n",
                display.name().c_str(), editorFirst->width, editorFirst->height, warmStarts);
    std::printf("%-30s %25s   %25s   %5s\n", "", "vkm-editor", "bare Qt window", "ratio");
    std::printf("%-30s %6s %5s %6s %5s   %6s %5s %6s %5s   %5s\n", "start (ms)", "first", "min", "median", "max",
                "first", "min", "median", "max", "med.");
    printStartRow("spawn to window mapped", editorStarts, &bareStarts, &StartTimes::mappedMs);
    printStartRow("spawn to first frame", editorStarts, &bareStarts, &StartTimes::paintedMs);
    printStartRow("spawn to the mouse's buttons", editorStarts, nullptr, &StartTimes::buttonsMs);
    std::printf("\n%-52s %10s %10s %8s\n", "at rest", "vkm-editor", "bare Qt", "ratio");
    printFigureRow("resident memory, first page, 5 s later (MB)", editorRest->memory.resident,
                   bareRest->memory.resident, "%.1f");
    printFigureRow("proportional memory, first page, 5 s later (MB)", editorRest->memory.proportional,
                   bareRest->memory.proportional, "%.1f");
    printFigureRow("resident, bar and fire pages visited, 5 s later (MB)", editorOrdinary->memory.resident,
                   bareRest->memory.resident, "%.1f");
    printFigureRow("resident, every page visited (engineering too) (MB)", editorAll->memory.resident,
                   bareRest->memory.resident, "%.1f");
    printFigureRow("proportional, every page visited (MB)", editorAll->memory.proportional,
                   bareRest->memory.proportional, "%.1f");
    if (idleSeconds > 0) {
        char title[64];
        std::snprintf(title, sizeof title, "idle CPU over %d s, all threads (%% of a core)", idleSeconds);
        printFigureRow(title, editorRest->idleCpuPercent, bareRest->idleCpuPercent, "%.3f");
    }
    std::filesystem::remove_all(folder);
    return 0;
}

// zeltir.exe's start against a bare Win32 window, under Wine, measured from outside as the Linux
// start-up benchmark measures the Qt program.
//
// Usage: zeltir_wine_startup_bench RUNS BARE_WINDOW_EXE PROGRAM_EXE...
//
// Each program is started with `wine` from PATH in the Wine prefix, server and X display that
// WINEPREFIX and DISPLAY name; the server should be running already, so that no start pays for
// booting it. The programs take turns, after one uncounted warm-up start each, so that all see the
// same noise; more than one program compares builds side by side.
#include "StartTiming.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace zeltir::bench;

struct Program
{
    std::string path;
    std::vector<Sample> samples;
};

int run(int runs, std::vector<Program> programs)
{
    MapWatcher watcher;
    for (Program& each : programs) {
        startOnce(watcher, {"wine", each.path});
    }
    for (int round = 0; round < runs; ++round) {
        for (Program& each : programs) {
            each.samples.push_back(startOnce(watcher, {"wine", each.path}));
        }
    }
    const Sample base = medians(programs.front().samples);
    std::printf("Start to the first window mapped, median of %d starts each, under one Wine "
                "server, against the first (targets: wall at most 1.20 x, memory at most +20 "
                "MiB)\n",
                runs);
    std::printf("  %-40s %11s %11s %12s %7s %7s %9s\n", "", "wall clock", "processor",
                "peak memory", "wall", "proc.", "memory");
    for (const Program& each : programs) {
        const Sample ours = medians(each.samples);
        std::printf("  %-40s %8.1f ms %8.1f ms %8.1f MiB %5.2f x %5.2f x %+5.1f MiB\n",
                    each.path.c_str(), ours.startupMs, ours.cpuMs, ours.peakMiB,
                    ours.startupMs / base.startupMs, ours.cpuMs / base.cpuMs,
                    ours.peakMiB - base.peakMiB);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s RUNS BARE_WINDOW_EXE PROGRAM_EXE...\n", argv[0]);
        return 2;
    }
    try {
        std::vector<Program> programs;
        for (int i = 2; i < argc; ++i) {
            programs.push_back({argv[i], {}});
        }
        return run(std::atoi(argv[1]), std::move(programs));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}

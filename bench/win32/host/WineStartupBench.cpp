// zeltir.exe's start against a bare Win32 window, under Wine, measured from outside as the Linux
// start-up benchmark measures the Qt program.
//
// Usage: zeltir_wine_startup_bench RUNS ZELTIR_EXE BARE_WINDOW_EXE
//
// Each program is started with `wine` from PATH in the Wine prefix, server and X display that
// WINEPREFIX and DISPLAY name; the server should be running already, so that no start pays for
// booting it. The two programs take turns, after one uncounted warm-up start each.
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
    const char* name;
    std::string path;
    std::vector<Sample> samples;
};

int run(int runs, Program zeltir, Program bare)
{
    MapWatcher watcher;
    for (Program* each : {&bare, &zeltir}) {
        startOnce(watcher, {"wine", each->path});
    }
    for (int round = 0; round < runs; ++round) {
        for (Program* each : {&zeltir, &bare}) {
            each->samples.push_back(startOnce(watcher, {"wine", each->path}));
        }
    }
    const Sample base = medians(bare.samples);
    const Sample ours = medians(zeltir.samples);
    std::printf("Start to the first window mapped, median of %d starts each, under one Wine "
                "server\n",
                runs);
    std::printf("  %-12s %11s %11s %12s\n", "", "wall clock", "processor", "peak memory");
    for (const auto& [name, sample] : {std::pair{bare.name, base}, std::pair{zeltir.name, ours}}) {
        std::printf("  %-12s %8.1f ms %8.1f ms %8.1f MiB\n", name, sample.startupMs, sample.cpuMs,
                    sample.peakMiB);
    }
    std::printf("  %-12s %9.2f x %9.2f x %+8.1f MiB   (targets: wall at most 1.20 x, memory at "
                "most +20 MiB)\n",
                "zeltir.exe", ours.startupMs / base.startupMs, ours.cpuMs / base.cpuMs,
                ours.peakMiB - base.peakMiB);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s RUNS ZELTIR_EXE BARE_WINDOW_EXE\n", argv[0]);
        return 2;
    }
    try {
        return run(std::atoi(argv[1]), {"zeltir.exe", argv[2], {}}, {"bare window", argv[3], {}});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}

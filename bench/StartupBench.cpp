// Start-up and peak memory of the program against a bare Qt window, measured from outside.
//
// Usage: zeltir_startup_bench RUNS BARE_WINDOW TEXT_WINDOW PROGRAM WHOLE_RUN [OTHER_PROGRAM...]
//
// TEXT_WINDOW is the bare window with one line of text: the floor for any window that shows
// text, which the bare window never pays for (Qt then reads the system's fonts and loads a font).
// Each program is started from here, on the X display in DISPLAY, which should be a server of
// its own with no window manager (a private Xvfb). Start-up is the time from spawning the
// process to the server mapping its first top-level window: listening for MapNotify on the root
// window needs nothing from the program itself. Without a window manager the server exposes a
// window the moment it maps it. Each started program is left to settle, then stopped; its peak
// resident memory comes from the kernel's account of the finished child. The two programs take
// turns, after one uncounted warm-up start each, so that both see the same noise. Beside the
// wall-clock time goes the processor time the program had used by the moment its window was
// mapped (all its threads, from the scheduler's account): it shows what the program costs when
// other work on the machine stretches the wall clock.
//
// WHOLE_RUN is a program that goes through a whole contest run on the program's windows and ends
// by itself; its peak resident memory is set against the bare window's too, with the answer
// derivation's memory added to the target, since every answer check takes it for a moment.
//
// Other programs (another build of the program, to compare a change with) take the same turns
// and are reported under their paths.
#include "OwnContent.h"
#include "StartTiming.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zeltir::bench;

struct Program
{
    const char* name;
    std::string path;
    std::vector<Sample> samples;
};

void printStartups(const Sample& base, const char* name, const Sample& measured, const char* note)
{
    std::printf("  %-17s %8.1f ms %8.1f ms %11.2f %10.2f%s\n", name, measured.startupMs,
                measured.cpuMs, measured.startupMs / base.startupMs, measured.cpuMs / base.cpuMs,
                note);
}

void printPeak(double base, const char* name, double peak, const char* note)
{
    std::printf("  %-34s %8.1f MiB %+8.1f MiB %6.2f%s\n", name, peak, peak - base, peak / base,
                note);
}

int run(int runs, Program bare, Program text, Program program, const std::string& wholeRun,
        std::vector<Program> others)
{
    MapWatcher watcher;
    std::vector<Program*> programs{&bare, &text, &program};
    for (Program& other : others) {
        programs.push_back(&other);
    }
    for (Program* each : programs) {
        startOnce(watcher, {each->path});
    }
    for (int round = 0; round < runs; ++round) {
        for (Program* each : programs) {
            each->samples.push_back(startOnce(watcher, {each->path}));
        }
    }
    const Sample base = medians(bare.samples);
    const Sample withText = medians(text.samples);
    const Sample ours = medians(program.samples);

    std::printf("Start-up to the first window exposed, median of %d starts, against the bare "
                "window\n",
                runs);
    std::printf("  %-17s %11s %11s %11s %10s\n", "", "wall clock", "processor", "wall ratio",
                "processor");
    printStartups(base, bare.name, base, "");
    printStartups(base, text.name, withText, "");
    printStartups(base, program.name, ours, "   (target: wall ratio at most 1.20)");
    for (const Program& other : others) {
        printStartups(base, other.name, medians(other.samples), "");
    }
    std::printf("\n");
    std::fflush(stdout);
    const double wholeRunPeak = wholeRunPeakMiB(wholeRun);
    std::printf("\nPeak resident memory, median, against the bare window\n");
    printPeak(base.peakMiB, "bare window", base.peakMiB, "");
    printPeak(base.peakMiB, "window with a line of text", withText.peakMiB, "");
    printPeak(base.peakMiB, "zeltir, start-up", ours.peakMiB, "   (target at most +20 MiB)");
    for (const Program& other : others) {
        printPeak(base.peakMiB, other.name, medians(other.samples).peakMiB, "");
    }
    // Each check takes the derivation's memory for the time of one press.
    const double derivationMiB =
        std::get<zeltir::ContentView>(zeltir::ownContent()).answers.cost.memoryKiB / 1024.0;
    char wholeRunTarget[80];
    std::snprintf(wholeRunTarget, sizeof wholeRunTarget,
                  "   (target at most +%.0f MiB: 20 and the derivation's %.0f)", 20 + derivationMiB,
                  derivationMiB);
    printPeak(base.peakMiB, "zeltir, a whole run to the finish", wholeRunPeak, wholeRunTarget);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 6 || std::atoi(argv[1]) < 1) {
        std::fprintf(
            stderr, "usage: %s RUNS BARE_WINDOW TEXT_WINDOW PROGRAM WHOLE_RUN [OTHER_PROGRAM...]\n",
            argv[0]);
        return 2;
    }
    std::vector<Program> others;
    for (int i = 6; i < argc; ++i) {
        others.push_back({argv[i], argv[i], {}});
    }
    try {
        return run(std::atoi(argv[1]), {"bare window", argv[2], {}},
                   {"window with text", argv[3], {}}, {"zeltir", argv[4], {}}, argv[5],
                   std::move(others));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}

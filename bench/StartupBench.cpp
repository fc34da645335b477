// Start-up and peak memory of the program against a bare Qt window, measured from outside.
//
// Usage: zeltir_startup_bench RUNS BARE_WINDOW TEXT_WINDOW PROGRAM WHOLE_RUN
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
#include "AnswerDigests.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kMapTimeout = std::chrono::seconds(30);
// Long enough for the first paint and whatever a program does right after it.
constexpr auto kSettle = std::chrono::milliseconds(700);

struct Sample
{
    double startupMs;
    double cpuMs;
    double peakMiB;
};

// Reports every top-level window the X server maps.
class MapWatcher
{
  public:
    MapWatcher() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_)) {
            throw std::runtime_error("cannot open the X display named by DISPLAY");
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const xcb_void_cookie_t cookie =
            xcb_change_window_attributes_checked(connection_, root, XCB_CW_EVENT_MASK, &mask);
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
            std::free(error);
            throw std::runtime_error("cannot watch the root window");
        }
    }
    ~MapWatcher() { xcb_disconnect(connection_); }

    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    // The moment the next window was mapped, or nothing when none was by the deadline.
    std::optional<Clock::time_point> waitForMap(Clock::time_point deadline)
    {
        pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (auto* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(event);
                if (mapped) {
                    return Clock::now();
                }
            }
            if (xcb_connection_has_error(connection_)) {
                throw std::runtime_error("lost the X display");
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            poll(&display, 1, static_cast<int>(std::max<long>(left.count(), 1)));
        }
        return std::nullopt;
    }

    // Forgets the events of programs that have ended.
    void drain()
    {
        while (auto* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

  private:
    xcb_connection_t* connection_;
};

// Processor time used so far by all threads of a running process.
double cpuMs(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double nanoseconds = 0;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator(tasks, ignored)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        schedstat >> onCpu;
        nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

pid_t spawn(const std::string& program)
{
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    return pid;
}

// Waits for the child to end; its peak resident memory in MiB.
double reapPeakMiB(pid_t pid, int& status)
{
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

Sample startOnce(MapWatcher& watcher, const std::string& program)
{
    watcher.drain();
    const Clock::time_point started = Clock::now();
    const pid_t pid = spawn(program);
    const std::optional<Clock::time_point> mapped = watcher.waitForMap(started + kMapTimeout);
    const double cpu = cpuMs(pid);
    if (mapped) {
        std::this_thread::sleep_for(kSettle);
    }
    kill(pid, SIGTERM);
    int status = 0;
    const double peak = reapPeakMiB(pid, status);
    if (!mapped) {
        throw std::runtime_error(program + " showed no window");
    }
    return {std::chrono::duration<double, std::milli>(*mapped - started).count(), cpu, peak};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Sample medians(const std::vector<Sample>& samples)
{
    std::vector<double> startups;
    std::vector<double> cpus;
    std::vector<double> peaks;
    for (const Sample& sample : samples) {
        startups.push_back(sample.startupMs);
        cpus.push_back(sample.cpuMs);
        peaks.push_back(sample.peakMiB);
    }
    return {median(startups), median(cpus), median(peaks)};
}

double wholeRunPeakMiB(const std::string& program)
{
    std::fflush(stdout);
    const pid_t pid = spawn(program);
    int status = 0;
    const double peak = reapPeakMiB(pid, status);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " failed");
    }
    return peak;
}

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

int run(int runs, Program bare, Program text, Program program, const std::string& wholeRun)
{
    MapWatcher watcher;
    const std::array<Program*, 3> programs{&bare, &text, &program};
    for (Program* each : programs) {
        startOnce(watcher, each->path);
    }
    for (int round = 0; round < runs; ++round) {
        for (Program* each : programs) {
            each->samples.push_back(startOnce(watcher, each->path));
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
    std::printf("\n");
    const double wholeRunPeak = wholeRunPeakMiB(wholeRun);
    std::printf("\nPeak resident memory, median, against the bare window\n");
    printPeak(base.peakMiB, "bare window", base.peakMiB, "");
    printPeak(base.peakMiB, "window with a line of text", withText.peakMiB, "");
    printPeak(base.peakMiB, "zeltir, start-up", ours.peakMiB, "   (target at most +20 MiB)");
    // Each check takes the derivation's memory for the time of one press.
    const double derivationMiB = zeltir::kAnswerTable.cost.memoryKiB / 1024.0;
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
    if (argc != 6 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s RUNS BARE_WINDOW TEXT_WINDOW PROGRAM WHOLE_RUN\n", argv[0]);
        return 2;
    }
    try {
        return run(std::atoi(argv[1]), {"bare window", argv[2], {}},
                   {"window with text", argv[3], {}}, {"zeltir", argv[4], {}}, argv[5]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}

#pragma once

// Times a program's start from outside: from spawning it to the X server mapping its first
// top-level window, seen as a MapNotify on the root window of the display in DISPLAY, which
// should be a server of its own with no window manager (a private Xvfb). Only a window whose
// _NET_WM_PID names the started process counts, so windows that other programs on the display
// map meanwhile (a Wine server's own) do not. Nothing in the program knows it is being timed.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>
#include <xcb/xcb.h>

namespace zeltir::bench {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double startupMs;
    // The processor time of all the program's threads up to the map, which other work on the
    // machine does not stretch.
    double cpuMs;
    // The kernel's peak resident set of the process, read after it was left to settle and ended.
    double peakMiB;
};

// Reports the top-level windows the X server maps.
class MapWatcher
{
  public:
    MapWatcher();
    ~MapWatcher();
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    // The moment a window of the process was mapped, or nothing when none was by the deadline.
    std::optional<Clock::time_point> waitForMap(pid_t process, Clock::time_point deadline);
    // Forgets the events of programs that have ended.
    void drain();

  private:
    std::optional<pid_t> ownerOf(xcb_window_t window);

    xcb_connection_t* connection_;
    xcb_atom_t pidAtom_;
};

// Starts the program (searched for in PATH) with its arguments, waits for its first window,
// leaves it to settle, ends it and reaps it. Throws when it shows no window.
Sample startOnce(MapWatcher& watcher, const std::vector<std::string>& command);
// Starts the program and waits for it to end by itself; its peak resident memory in MiB. Throws
// when it fails.
double wholeRunPeakMiB(const std::string& program);

double median(std::vector<double> values);
// Each field's median on its own.
Sample medians(const std::vector<Sample>& samples);

} // namespace zeltir::bench

/*
 * startOnce drops stale X events, spawns the command and waits on MapWatcher for a MapNotify whose
 * window's _NET_WM_PID is the child's pid. It then reads the child's processor time from /proc,
 * lets it settle, sends SIGTERM and reaps it for its peak memory. wholeRunPeakMiB instead lets the
 * program finish and requires exit status 0. MapWatcher keeps one xcb connection for its whole
 * life, subscribed on the root window, with the pid atom interned once in its constructor. The
 * median helpers reduce repeated samples field by field.
 */
#include "StartTiming.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace zeltir::bench {
namespace {

constexpr auto kMapTimeout = std::chrono::seconds(30);
// Long enough for the first paint and whatever a program does right after it.
constexpr auto kSettle = std::chrono::milliseconds(700);

// Processor time used so far by all threads of a running process.
double cpuMs(pid_t pid)
{
    // Every thread has its own entry under task, so summing their times covers the whole process.
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double nanoseconds = 0;
    std::error_code ignored;
    // For a process already gone the iterator starts at its end, leaving the sum at zero.
    for (const auto& task : std::filesystem::directory_iterator(tasks, ignored)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        // The first schedstat field is the nanoseconds the thread has run on a processor.
        schedstat >> onCpu;
        nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

pid_t spawn(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    pid_t pid = 0;
    // The p variant searches PATH for the first argument; no attributes or file actions are set.
    if (posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    return pid;
}

// Waits for the child to end; its peak resident memory in MiB.
double reapPeakMiB(pid_t pid, int& status)
{
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // Linux reports ru_maxrss in KiB, so 2048 becomes 2.0 MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

MapWatcher::MapWatcher() : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_)) {
        throw std::runtime_error("cannot open the X display named by DISPLAY");
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Top-level windows are children of the root, so substructure events on the root report each
    // of them being mapped.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection_, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
        std::free(error);
        throw std::runtime_error("cannot watch the root window");
    }
    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
    pidAtom_ = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
}

MapWatcher::~MapWatcher()
{
    xcb_disconnect(connection_);
}

std::optional<pid_t> MapWatcher::ownerOf(xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    std::optional<pid_t> owner;
    if (reply && xcb_get_property_value_length(reply) == 4) {
        owner = static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply)));
    }
    std::free(reply);
    return owner;
}

std::optional<Clock::time_point> MapWatcher::waitForMap(pid_t process, Clock::time_point deadline)
{
    pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (Clock::now() < deadline) {
        // Every event xcb has already buffered is handled before poll, which only wakes on new
        // bytes from the socket.
        while (auto* event = xcb_poll_for_event(connection_)) {
            // The moment the event arrived; asking whose window it is comes after.
            const Clock::time_point seen = Clock::now();
            std::optional<xcb_window_t> mapped;
            // The top bit only marks an event sent by another client, so it is masked off.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            }
            std::free(event);
            if (mapped && ownerOf(*mapped) == process) {
                return seen;
            }
        }
        if (xcb_connection_has_error(connection_)) {
            throw std::runtime_error("lost the X display");
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The timeout is kept at 1 ms or more, because a negative one would block forever and zero
        // would spin.
        poll(&display, 1, static_cast<int>(std::max<long>(left.count(), 1)));
    }
    return std::nullopt;
}

void MapWatcher::drain()
{
    while (auto* event = xcb_poll_for_event(connection_)) {
        std::free(event);
    }
}

Sample startOnce(MapWatcher& watcher, const std::vector<std::string>& command)
{
    // Dropping earlier events means only those from this start on are matched.
    watcher.drain();
    const Clock::time_point started = Clock::now();
    const pid_t pid = spawn(command);
    const std::optional<Clock::time_point> mapped = watcher.waitForMap(pid, started + kMapTimeout);
    // Read at the map, before the settling sleep, so it covers the start alone.
    const double cpu = cpuMs(pid);
    if (mapped) {
        std::this_thread::sleep_for(kSettle);
    }
    // The child is ended and reaped even when it showed no window, so no process outlives a failed
    // sample.
    kill(pid, SIGTERM);
    int status = 0;
    const double peak = reapPeakMiB(pid, status);
    if (!mapped) {
        throw std::runtime_error(command.back() + " showed no window");
    }
    return {std::chrono::duration<double, std::milli>(*mapped - started).count(), cpu, peak};
}

double wholeRunPeakMiB(const std::string& program)
{
    const pid_t pid = spawn({program});
    int status = 0;
    const double peak = reapPeakMiB(pid, status);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " failed");
    }
    return peak;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: {1, 2, 3, 4} gives (2 + 3) / 2 = 2.5.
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

} // namespace zeltir::bench

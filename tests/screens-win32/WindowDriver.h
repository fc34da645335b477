#pragma once

#include "ContestWindows.h"
#include "TempFolder.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>
#include <windows.h>

namespace zeltir::testing {

// The top-level windows made on this thread while it lives, in the order they are made.
class CreationRecorder
{
  public:
    CreationRecorder();
    ~CreationRecorder();
    CreationRecorder(const CreationRecorder&) = delete;
    CreationRecorder& operator=(const CreationRecorder&) = delete;

    const std::vector<HWND>& made() const { return made_; }

  private:
    static LRESULT CALLBACK onCreation(int code, WPARAM wParam, LPARAM lParam);

    static inline CreationRecorder* current_ = nullptr;
    std::vector<HWND> made_;
    HHOOK hook_;
};

// The program's real window set, created in the test's thread with its result files in a
// folder of their own, driven by the messages a participant's clicks and keys would send. The
// stage timers read a clock of the test's own: time passes only when a test says so.
class WindowDriver
{
  public:
    // The windows are laid out for `display`: by default a 96-dpi full-HD screen, where the
    // design's sizes fit whatever screen the test run's display has.
    explicit WindowDriver(const windowset::Display& display = {});

    // Runs inside the next answer check, which then fails as it fails.
    std::function<void()> failNextCheck;
    // How long each answer check takes on the timers' clock, as a slow processor makes it take.
    TickSchedule::Clock::duration checkTime{};

    win32::ContestWindows& windows() { return windows_; }
    HWND window(Window window) const { return windows_.window(window).handle(); }
    HWND control(Window window, std::string_view name) const;

    // A click on a button; returns once its handler has.
    void click(Window window, std::string_view button);
    // Characters typed into a field, one WM_CHAR each, as the keyboard gives them.
    void type(HWND field, std::wstring_view characters);
    void setText(Window window, std::string_view control, std::string_view utf8);
    std::string text(Window window, std::string_view control) const;
    std::string title(Window window) const;
    // Time passes on the timers' clock; from any thread.
    void passTime(TickSchedule::Clock::duration time) { now_ = now_.load() + time; }
    // A stage window's timer wakes, as the system wakes it at its due time: it ticks when a due
    // time has passed. From any thread, as the system's timer message comes from its queue.
    void wake(Window window);
    // A key pressed and released on the focused control, through the program's key handling.
    void pressKey(UINT virtualKey);

    // "Регистрация", the three fields, "Пройти зельтир".
    void registerAndStart(std::string_view names, std::string_view schoolClass,
                          std::string_view school);
    // Names of the visible windows, in creation order.
    std::vector<std::string> visibleWindows() const;
    // Names of the program's windows in the order they were made.
    std::vector<std::string> creationOrder() const;
    // Runs the message loop until the program asks to end; false when it does not within 20 s.
    bool runUntilProgramEnds();
    // The bytes of the school's result file, "" when there is none.
    std::string resultFile(std::string_view school) const;
    bool anyResultFile() const;
    const std::filesystem::path& resultFolder() const { return folder_.path(); }

  private:
    void pumpMessages();

    TempFolder folder_;
    std::atomic<TickSchedule::Clock::time_point> now_{};
    // Watches before the first window is made.
    CreationRecorder creations_;
    win32::ContestWindows windows_;
};

// The message boxes the program shows, answered from a thread of their own as a participant
// would: each one is recorded, then `onMessage` runs (by default nothing) and, unless it returns
// false, OK is clicked.
class MessageAnswerer
{
  public:
    struct Seen
    {
        std::string caption;
        std::string text;
        HWND owner;
        bool hasIcon;
        // Whether every window of the program but the message box was disabled meanwhile.
        bool othersDisabled;
    };
    using Action = std::function<bool(HWND box, const Seen& message)>;

    explicit MessageAnswerer(Action onMessage = {});
    ~MessageAnswerer();
    MessageAnswerer(const MessageAnswerer&) = delete;
    MessageAnswerer& operator=(const MessageAnswerer&) = delete;

    std::vector<Seen> messages() const;
    std::vector<std::string> texts() const;

  private:
    void watch();

    Action onMessage_;
    DWORD programThread_;
    mutable std::mutex lock_;
    std::vector<Seen> seen_;
    std::atomic<bool> stop_ = false;
    std::thread watcher_;
};

} // namespace zeltir::testing

#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <windows.h>

namespace zeltir::testing {

// A test's failure, as the drivers report it.
[[noreturn]] inline void fail(const std::string& why)
{
    throw std::runtime_error(why);
}

// Waits up to 30 s for `condition`, failing with `what` after.
void waitFor(const std::string& what, const std::function<bool()>& condition);

// A window's text, or a message box's message for its text control (0xFFFF), in UTF-8.
std::string textOf(HWND window);

// A program a test drives from outside its process; ended when the test is done with it.
class ChildProgram
{
  public:
    // Started as a program starts another: `commandLine` is the whole line, program first.
    // Its standard output and error go to `output` when given (an inheritable handle).
    static ChildProgram started(const std::wstring& executable, std::wstring commandLine,
                                const std::wstring& folder, HANDLE output = nullptr);
    // Started as Explorer starts a program that is double-clicked or has files dropped on it.
    static ChildProgram openedByExplorer(const std::wstring& executable,
                                         const std::wstring& parameters,
                                         const std::wstring& folder);
    ChildProgram(ChildProgram&& other) noexcept;
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    ~ChildProgram();

    // A top-level window of the program that `match` takes, waiting until there is one.
    HWND window(const std::string& what, const std::function<bool(HWND)>& match) const;
    // The message box the program shows.
    HWND messageBox() const;
    // Waits for the program to end; returns its exit code.
    DWORD waitForExit() const;
    bool running() const;

  private:
    ChildProgram(HANDLE process, DWORD id) : process_(process), id_(id) {}

    HANDLE process_;
    DWORD id_;
};

} // namespace zeltir::testing

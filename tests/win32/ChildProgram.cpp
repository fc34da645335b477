/*
 * Drives another Windows program from a test: starting it with CreateProcessW or through the
 * shell, finding its top-level windows by polling, reading window text and waiting for it to end.
 * A ChildProgram owns its process handle alone; moving it hands the handle over, and the
 * destructor ends a still-running program before closing the handle. Each wait is bounded and
 * reports a timeout by throwing through fail.
 */
#include "ChildProgram.h"

#include "Utf16.h"

#include <chrono>
#include <shellapi.h>
#include <thread>
#include <utility>

namespace zeltir::testing {

using namespace std::chrono_literals;

void waitFor(const std::string& what, const std::function<bool()>& condition)
{
    // Polls every 20 ms until 30 s have passed on the steady clock; the condition runs at least
    // once because the deadline is still ahead on entry.
    for (auto until = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(20ms)) {
        if (condition()) {
            return;
        }
    }
    fail("timed out waiting for " + what);
}

std::string textOf(HWND window)
{
    DWORD_PTR length = 0;
    // Each message gives up after 5 s, or at once if the window hangs; if this one fails, length
    // stays 0 and the text comes back empty.
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    // One extra character for the terminating null that WM_GETTEXT writes.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    // Keeps only the characters actually copied, dropping the null and any shortfall.
    text.resize(copied);
    return win32::narrow(text);
}

ChildProgram ChildProgram::started(const std::wstring& executable, std::wstring commandLine,
                                   const std::wstring& folder, HANDLE output)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (output != nullptr) {
        // Redirects only when output is given; standard input stays this process's own.
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = output;
        startup.hStdError = output;
    }
    PROCESS_INFORMATION process{};
    // commandLine is taken by value because CreateProcessW may write into its buffer; handles are
    // inherited only when output must reach the child.
    if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, output != nullptr,
                        0, nullptr, folder.c_str(), &startup, &process)) {
        fail("cannot start " + win32::narrow(executable));
    }
    // Only the process handle is kept.
    CloseHandle(process.hThread);
    return {process.hProcess, process.dwProcessId};
}

ChildProgram ChildProgram::openedByExplorer(const std::wstring& executable,
                                            const std::wstring& parameters,
                                            const std::wstring& folder)
{
    SHELLEXECUTEINFOW open{};
    open.cbSize = sizeof open;
    // Asks the shell for the process handle; it can still be null when no new process was started,
    // which is treated as failure.
    open.fMask = SEE_MASK_NOCLOSEPROCESS;
    open.lpVerb = L"open";
    open.lpFile = executable.c_str();
    open.lpParameters = parameters.c_str();
    open.lpDirectory = folder.c_str();
    open.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&open) || open.hProcess == nullptr) {
        fail("cannot open " + win32::narrow(executable));
    }
    return {open.hProcess, GetProcessId(open.hProcess)};
}

// Nulls the source's handle so its destructor does nothing.
ChildProgram::ChildProgram(ChildProgram&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)), id_(other.id_)
{
}

ChildProgram::~ChildProgram()
{
    if (process_ == nullptr) {
        return;
    }
    // A program still running when the test is done with it is killed with exit code 1.
    if (running()) {
        TerminateProcess(process_, 1);
    }
    CloseHandle(process_);
}

HWND ChildProgram::window(const std::string& what, const std::function<bool(HWND)>& match) const
{
    struct Search
    {
        DWORD process;
        const std::function<bool(HWND)>& match;
        HWND found;
    } search{id_, match, nullptr};
    // Each poll enumerates all top-level windows again, stopping at the first one that belongs to
    // the process and that match takes.
    waitFor(what, [&] {
        EnumWindows(
            [](HWND window, LPARAM lParam) -> BOOL {
                auto& search = *reinterpret_cast<Search*>(lParam);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == search.process && search.match(window)) {
                    search.found = window;
                    // FALSE stops EnumWindows at the first match.
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });
    return search.found;
}

HWND ChildProgram::messageBox() const
{
    return window("a message box", [](HWND window) {
        wchar_t className[16]{};
        GetClassNameW(window, className, 16);
        // The system dialog class, and only while visible; class names of 16 or more characters
        // are cut short and cannot match.
        return lstrcmpW(className, L"#32770") == 0 && IsWindowVisible(window);
    });
}

DWORD ChildProgram::waitForExit() const
{
    // Up to 30 s; a timeout or a failed wait throws.
    if (WaitForSingleObject(process_, 30000) != WAIT_OBJECT_0) {
        fail("the program did not end");
    }
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
}

bool ChildProgram::running() const
{
    // A zero-timeout wait: a signalled handle means the process has ended.
    return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

} // namespace zeltir::testing

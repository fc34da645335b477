/*
 * Runs a desktop tool with no console, opens any page it wrote through the shell, and reports its
 * message in one box, adding a note when the page would not open.
 */
#include "ExplorerRun.h"

#include "Utf16.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace zeltir::win32 {

int runFromExplorer(const std::function<DesktopOutcome()>& run,
                    const std::function<std::string()>& title, int successCode)
{
    FreeConsole();
    const DesktopOutcome outcome = run();
    std::string message = outcome.message;
    if (!outcome.page.empty()) {
        const auto opened = reinterpret_cast<INT_PTR>(ShellExecuteW(
            nullptr, L"open", widen(outcome.page).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        // ShellExecuteW reports failure as a value of 32 or less; the page's path is then added to
        // the message so the person can open it by hand.
        if (opened <= 32) {
            message += (message.empty() ? "" : "\n") +
                       std::string("Страница не открылась сама; откройте её: ") + outcome.page +
                       "\n";
        }
    }
    if (!message.empty()) {
        const UINT icon = outcome.exitCode == successCode ? MB_ICONINFORMATION : MB_ICONWARNING;
        MessageBoxW(nullptr, widen(message).c_str(), widen(title()).c_str(), MB_OK | icon);
    }
    return outcome.exitCode;
}

} // namespace zeltir::win32

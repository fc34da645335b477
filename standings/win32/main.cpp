// zeltir-standings.exe. From a console it is the command line tool, as on Linux. Started from
// Explorer, by a double-click or with files or folders dropped on its icon, it has no console of
// its own to write to: it writes the page and the table beside the result files, opens the page
// and tells in a message box what it could not read.
#include "CommandLine.h"
#include "Console.h"
#include "DesktopRun.h"
#include "Standings.h"
#include "Utf16.h"

#include <ostream>
#include <shellapi.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using zeltir::win32::narrow;
using zeltir::win32::runOnConsole;
using zeltir::win32::startedFromExplorer;
using zeltir::win32::utf8Arguments;
using zeltir::win32::widen;
namespace standings = zeltir::standings;

std::string workingFolder()
{
    std::wstring folder(MAX_PATH, L'\0');
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
    if (length > folder.size()) {
        folder.resize(length);
        length = GetCurrentDirectoryW(length, folder.data());
    }
    folder.resize(length);
    return narrow(folder);
}

int runFromExplorer(const std::vector<std::string>& inputs)
{
    // The console made for the program would stand empty behind the page and the message.
    FreeConsole();
    const standings::DesktopOutcome outcome = standings::runFromDesktop(inputs, workingFolder());
    std::string message = outcome.message;
    if (!outcome.page.empty()) {
        const auto opened = reinterpret_cast<INT_PTR>(ShellExecuteW(
            nullptr, L"open", widen(outcome.page).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        if (opened <= 32) {
            message += (message.empty() ? "" : "\n") +
                       std::string("Страница не открылась сама; откройте её: ") + outcome.page +
                       "\n";
        }
    }
    if (!message.empty()) {
        const UINT icon =
            outcome.exitCode == standings::kAllRead ? MB_ICONINFORMATION : MB_ICONWARNING;
        MessageBoxW(nullptr, widen(message).c_str(), widen(standings::standingsTitle({})).c_str(),
                    MB_OK | icon);
    }
    return outcome.exitCode;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::vector<std::string> arguments = utf8Arguments(argc, argv);
    if (startedFromExplorer()) {
        return runFromExplorer({arguments.begin() + 1, arguments.end()});
    }
    std::vector<const char*> utf8Argv;
    for (const std::string& argument : arguments) {
        utf8Argv.push_back(argument.c_str());
    }
    return runOnConsole([&](std::ostream& out, std::ostream& err) {
        return standings::runStandings(static_cast<int>(utf8Argv.size()), utf8Argv.data(), out,
                                       err);
    });
}

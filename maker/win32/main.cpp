// zeltir-maker.exe. From a console it is the command line tool, as on Linux. Started from
// Explorer, with a folder dropped on its icon or by a double-click inside the folder, it has no
// console to write to: it tells the result, or every problem, in one message box.
#include "ConsoleStream.h"
#include "Files.h"
#include "MakerRun.h"
#include "Utf16.h"

#include <ostream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using zeltir::win32::narrow;
using zeltir::win32::widen;
namespace maker = zeltir::maker;

// Explorer starts a console program in a console made for it alone; from a console, the program
// shares it with the shell that started it, and a program that takes its output gives it a file
// or a pipe instead.
bool startedFromExplorer()
{
    DWORD processes[2];
    return GetConsoleProcessList(processes, 2) == 1 &&
           GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_CHAR;
}

int runFromExplorer(const std::vector<std::string>& dropped)
{
    // The console made for the program would stand empty behind the message.
    FreeConsole();
    const maker::DesktopOutcome outcome =
        maker::runFromDesktop(dropped, std::filesystem::current_path(), maker::ownExecutable());
    const UINT icon = outcome.exitCode == maker::kMade ? MB_ICONINFORMATION : MB_ICONWARNING;
    MessageBoxW(nullptr, widen(outcome.message).c_str(),
                widen(std::string(maker::kMakerName)).c_str(), MB_OK | icon);
    return outcome.exitCode;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(narrow(argv[i]));
    }
    if (startedFromExplorer()) {
        return runFromExplorer({arguments.begin() + 1, arguments.end()});
    }
    zeltir::standings::win32::ConsoleStream outBuffer(STD_OUTPUT_HANDLE);
    zeltir::standings::win32::ConsoleStream errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const int exitCode = maker::runMaker(arguments, maker::ownExecutable(), out, err);
    out.flush();
    err.flush();
    return exitCode;
}

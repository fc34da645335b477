// zeltir-maker.exe. From a console it is the command line tool, as on Linux. Started from
// Explorer, with a folder dropped on its icon or by a double-click inside the folder, it has no
// console to write to: it tells the result, or every problem, in one message box.
#include "Console.h"
#include "Files.h"
#include "MakerRun.h"
#include "Utf16.h"

#include <ostream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using zeltir::win32::ConsoleStream;
using zeltir::win32::narrow;
using zeltir::win32::startedFromExplorer;
using zeltir::win32::widen;
namespace maker = zeltir::maker;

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
    ConsoleStream outBuffer(STD_OUTPUT_HANDLE);
    ConsoleStream errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const int exitCode = maker::runMaker(arguments, maker::ownExecutable(), out, err);
    out.flush();
    err.flush();
    return exitCode;
}

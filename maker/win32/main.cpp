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

using zeltir::win32::runOnConsole;
using zeltir::win32::startedFromExplorer;
using zeltir::win32::utf8Arguments;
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
                widen(std::string(maker::makerProgramName())).c_str(), MB_OK | icon);
    return outcome.exitCode;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::vector<std::string> arguments = utf8Arguments(argc, argv);
    if (startedFromExplorer()) {
        return runFromExplorer({arguments.begin() + 1, arguments.end()});
    }
    return runOnConsole([&](std::ostream& out, std::ostream& err) {
        return maker::runMaker(arguments, maker::ownExecutable(), out, err);
    });
}

// zeltir-maker.exe. From a console it is the command line tool, as on Linux. Started from
// Explorer, with a folder dropped on its icon or by a double-click inside the folder, it has no
// console to write to: it tells the result, or every problem, in one message box.
#include "Console.h"
#include "ExplorerRun.h"
#include "Files.h"
#include "MakerRun.h"
#include "OwnProgram.h"
#include "ProgramNames.h"

#include <ostream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using zeltir::win32::runOnConsole;
using zeltir::win32::startedFromExplorer;
using zeltir::win32::utf8Arguments;
namespace maker = zeltir::maker;

int runFromExplorer(const std::vector<std::string>& dropped)
{
    return zeltir::win32::runFromExplorer(
        [&] {
            return maker::runFromDesktop(dropped, std::filesystem::current_path(),
                                         zeltir::ownProgramFile());
        },
        [] { return std::string(zeltir::makerProgramName()); }, maker::kMade);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::vector<std::string> arguments = utf8Arguments(argc, argv);
    if (startedFromExplorer()) {
        return runFromExplorer({arguments.begin() + 1, arguments.end()});
    }
    return runOnConsole([&](std::ostream& out, std::ostream& err) {
        return maker::runMaker(arguments, zeltir::ownProgramFile(), out, err);
    });
}

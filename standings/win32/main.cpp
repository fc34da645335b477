// zeltir-standings.exe. From a console it is the command line tool, as on Linux. Started from
// Explorer, by a double-click or with files or folders dropped on its icon, it has no console of
// its own to write to: it writes the page and the table beside the result files, opens the page
// and tells in a message box what it could not read.
#include "CommandLine.h"
#include "Console.h"
#include "DesktopRun.h"
#include "ExplorerRun.h"
#include "Standings.h"
#include "Utf16.h"

#include <ostream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using zeltir::win32::narrow;
using zeltir::win32::runOnConsole;
using zeltir::win32::startedFromExplorer;
using zeltir::win32::utf8Arguments;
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
    return zeltir::win32::runFromExplorer(
        [&] { return standings::runFromDesktop(inputs, workingFolder()); },
        [] { return standings::standingsTitle({}); }, standings::kAllRead);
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

// zeltir-check.exe. Started as participants start zeltir.exe (a double-click in the result
// folder, or a shortcut with that working folder) it checks the working folder and shows the
// outcome in one window; from a console with a folder it checks that folder and prints it.
#include "CheckWindow.h"
#include "CommandLine.h"
#include "Console.h"
#include "DisplayFacts.h"
#include "LayerFacts.h"
#include "Utf16.h"

#include <ostream>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace {

using namespace zeltir::check;
using zeltir::win32::widen;

constexpr const wchar_t* kTitle = L"Проверка ПК перед зельтиром";

CheckOutcome checkFolder(const std::filesystem::path& folder)
{
    const CheckRun run({folder}, win32LayerFacts(zeltir::win32::readDisplay()), ownSecondProcess());
    ClockWatch clock([] { return zeltir::TickSchedule::Clock::now(); });
    while (!clock.done()) {
        std::this_thread::sleep_for(clock.sleep());
        clock.wake();
    }
    return run.finish(clock.facts());
}

// What a start from Explorer with a wrong call, or asking for help, is told.
int showWindow(const std::string& text, UINT icon, int exitCode)
{
    MessageBoxW(nullptr, widen(text).c_str(), kTitle, MB_OK | icon);
    return exitCode;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::vector<std::string> arguments = zeltir::win32::utf8Arguments(argc, argv);
    const bool fromExplorer = zeltir::win32::startedFromExplorer();
    if (fromExplorer) {
        // The console made for the program would stand empty behind the window.
        FreeConsole();
    }
    const Call call = parseCall({arguments.begin() + 1, arguments.end()});
    const std::string usage = usageText("zeltir-check.exe");
    switch (call.kind) {
    case Call::Kind::TryLock:
        return tryLockOnce(call.rest);
    case Call::Kind::Window:
        return runCheckWindow(".");
    case Call::Kind::Help:
        if (fromExplorer) {
            return showWindow(usage, MB_ICONINFORMATION, kNoFault);
        }
        break;
    case Call::Kind::Wrong:
        if (fromExplorer) {
            return showWindow(call.problem + "\n\n" + usage, MB_ICONWARNING, kWrongCall);
        }
        break;
    case Call::Kind::Console:
        if (fromExplorer) {
            // A folder dropped on the program's icon.
            return runCheckWindow(call.folder);
        }
        break;
    }
    return zeltir::win32::runOnConsole([&](std::ostream& out, std::ostream& err) {
        switch (call.kind) {
        case Call::Kind::Help:
            out << usage;
            return kNoFault;
        case Call::Kind::Wrong:
            err << "zeltir-check.exe: " << call.problem << "\n" << usage;
            return kWrongCall;
        default: {
            const CheckOutcome outcome = checkFolder(call.folder);
            out << outcomeText(outcome);
            return outcome.exitCode;
        }
        }
    });
}

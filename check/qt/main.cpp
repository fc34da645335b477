// zeltir-check: started as participants start zeltir (from the result folder, or a menu entry
// or shortcut with that working folder) it checks the working folder in a window; with a folder
// argument it checks that folder and prints the outcome.
#include "CheckWindow.h"
#include "CommandLine.h"
#include "LayerFacts.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

using namespace zeltir::check;

bool hasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

int runOnConsole(const std::filesystem::path& folder, const LayerFacts& layer)
{
    const CheckRun run({folder}, layer, ownSecondProcess());
    ClockWatch clock([] { return zeltir::TickSchedule::Clock::now(); });
    while (!clock.done()) {
        std::this_thread::sleep_for(clock.sleep());
        clock.wake();
    }
    const CheckOutcome outcome = run.finish(clock.facts());
    std::cout << outcomeText(outcome) << std::flush;
    return outcome.exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Call call = parseCall(arguments);
    switch (call.kind) {
    case Call::Kind::TryLock:
        return tryLockOnce(call.rest);
    case Call::Kind::Help:
        std::cout << usageText("zeltir-check");
        return kNoFault;
    case Call::Kind::Wrong:
        std::cerr << "zeltir-check: " << call.problem << "\n" << usageText("zeltir-check");
        return kWrongCall;
    case Call::Kind::Console:
        if (!hasDisplay()) {
            return runOnConsole(call.folder, LayerFacts{{}, FontFacts{false, false, false}});
        }
        break;
    case Call::Kind::Window:
        if (!hasDisplay()) {
            // Started from a terminal with no desktop: the outcome goes to it.
            return runOnConsole(".", LayerFacts{{}, FontFacts{false, false, false}});
        }
        break;
    }
    // Whole-factor scaling only, as zeltir asks: the program's own rule scales by the rest.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication application(argc, argv);
    const LayerFacts layer = qtLayerFacts();
    if (call.kind == Call::Kind::Console) {
        return runOnConsole(call.folder, layer);
    }
    const CheckRun run({"."}, layer, ownSecondProcess());
    CheckWindow window(run);
    window.show();
    application.exec();
    return window.exitCode();
}

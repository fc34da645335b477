/*
 * Runs the start-up checks in order, reporting the first failure through the platform and
 * returning 1 before any window is made.
 */
#include "ProgramStart.h"

#include "OwnContent.h"

#include <stdexcept>

namespace zeltir {

int runProgram(ProgramStart& platform, void (*startDerivation)())
{
    try {
        startDerivation();
    } catch (const std::runtime_error& error) {
        platform.errorReport(std::string(kDerivationStartFailure) + error.what());
        return 1;
    }
    const auto& content = ownContent();
    if (const auto* fault = std::get_if<ContentFault>(&content)) {
        platform.errorReport(std::string(contentFaultMessage(*fault)));
        return 1;
    }
    // std::get assumes the content is a ContentView once the ContentFault branch above has not
    // returned.
    return platform.runWindows(StageAnswers(std::get<ContentView>(content).answers));
}

} // namespace zeltir

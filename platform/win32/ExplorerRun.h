#pragma once

#include "DesktopOutcome.h"

#include <functional>
#include <string>

namespace zeltir::win32 {

// Runs an organisers' tool started from Explorer, which has no console of its own to write to:
// frees the console made for it, which would stand empty behind what follows, opens the page the
// run wrote and shows its message in one message box, with the information icon when the run
// ended with `successCode` and the warning icon otherwise. Returns the run's exit code.
int runFromExplorer(const std::function<DesktopOutcome()>& run,
                    const std::function<std::string()>& title, int successCode);

} // namespace zeltir::win32

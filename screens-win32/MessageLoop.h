#pragma once

#include <windows.h>

namespace zeltir::win32 {

// The keys every window handles alike, taken before the focused control sees them: Tab and
// Shift+Tab move the focus along the window's tab order, and Enter presses the focused push
// button (Space already does). Returns whether the message was used up.
bool handleWindowKeys(const MSG& message);

// Runs the thread's messages until the program is asked to end; returns the quit code.
int runMessageLoop();

} // namespace zeltir::win32

#pragma once

#include "CheckRun.h"
#include "Display.h"

namespace zeltir::check {

// The display as the Win32 windows would be laid out on it, by the window layer's own measures
// (Tahoma as the program gets it, the frames) and the program's fit rule, and the font it draws
// in: the system's Tahoma, or the face the program carries where there is none. The program
// gives the display it reads (win32::readDisplay()); a test gives another.
LayerFacts win32LayerFacts(const windowset::Display& display);

} // namespace zeltir::check

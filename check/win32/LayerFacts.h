#pragma once

#include "CheckRun.h"

namespace zeltir::check {

// The screen as the Win32 windows would be laid out on it, by the window layer's own measures
// (Tahoma as the program gets it, the frames) and the program's fit rule, and the font it draws
// in: the system's Tahoma, or the face the program carries where there is none.
LayerFacts win32LayerFacts();

} // namespace zeltir::check

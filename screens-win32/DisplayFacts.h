#pragma once

#include "Display.h"
#include "Geometry.h"

#include <windows.h>

// What the Win32 windows read from the system to lay the window set out.
namespace zeltir::win32 {

// The system dpi (the program is system-DPI-aware), the bounding box of all monitors' work
// areas and that of all monitors.
windowset::Display readDisplay();

// The text height of Tahoma at a character height in pixels.
int tahomaTextHeight(int pixels);

// The margins of a frame of this kind round its client area.
windowset::Margins frameMargins(windowset::Frame kind);

} // namespace zeltir::win32

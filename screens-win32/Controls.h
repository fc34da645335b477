#pragma once

#include "Fonts.h"
#include "Geometry.h"
#include "WindowTable.h"

#include <windows.h>

namespace zeltir::win32 {

// Makes the child window of a control the table describes (any but the picture, which its
// window paints): at its box as the layout scales it, with its identifier, in its font, a tab
// stop when the tab order names it. A label widens from its left edge when its text needs more
// room than its box.
HWND createControl(HWND window, const windowset::WindowDesign& design,
                   const windowset::ControlDesign& control, const windowset::Layout& layout,
                   Fonts& fonts);

// The colour the window draws a control's text in.
COLORREF textColour(const windowset::WindowDesign& design, HWND control);

} // namespace zeltir::win32

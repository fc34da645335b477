#pragma once

#include "WindowTable.h"

namespace zeltir::windowset {

// What a window layer reads from the screen before it makes any window: the system's dpi, the
// bounding box of all screens' work areas (what taskbars and panels leave free) and the bounding
// box of all screens. Boxes are in the layer's own pixels, in screen coordinates.
//
// A test gives its own to a layer's ContestWindows, before the windows are made, to lay the
// window set out for another screen in-process.
struct Display
{
    int dpi = 96;
    Box workArea{0, 0, 1920, 1040};
    Box desktop{0, 0, 1920, 1080};
};

} // namespace zeltir::windowset

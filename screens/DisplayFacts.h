#pragma once

#include "Display.h"
#include "Geometry.h"

class QScreen;

// What the Qt windows read from the screens to lay the window set out.
namespace zeltir {

// The screens as the windows see them: the primary screen's logical dpi (which follows the
// desktop's font dpi, Xft.dpi), all work areas' and all screens' bounding boxes. Qt scales by
// whole factors only (main() asks for that), so the dpi is what the program's own rule is left
// to scale by.
windowset::Display readDisplay();
// One screen alone, for a message centred on it.
windowset::Display readDisplay(const QScreen& screen);

// The text height of Tahoma at a character height in pixels.
int tahomaTextHeight(int pixels);

} // namespace zeltir

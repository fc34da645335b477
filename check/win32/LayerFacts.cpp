#include "LayerFacts.h"

#include "DisplayFacts.h"
#include "Fonts.h"
#include "Geometry.h"

namespace zeltir::check {

LayerFacts win32LayerFacts()
{
    // Added where the system has none, as the program adds it before measuring.
    const win32::EmbeddedFonts fonts;
    const windowset::Display display = win32::readDisplay();
    const windowset::Layout layout =
        windowset::layOut(display, {win32::tahomaTextHeight, win32::frameMargins});
    return {{true, display.workArea.width, display.workArea.height, display.dpi,
             layout.scale()(100), layout.fitted()},
            {fonts.usesSystemTahoma(), true}};
}

} // namespace zeltir::check

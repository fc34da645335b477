#include "LayerFacts.h"

#include "DisplayFacts.h"
#include "Fonts.h"
#include "Geometry.h"

namespace zeltir::check {
namespace {

int CALLBACK noteBold(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM bold)
{
    if (font->lfWeight >= FW_BOLD) {
        *reinterpret_cast<bool*>(bold) = true;
        return 0;
    }
    return 1;
}

// Whether the system's own Tahoma family has a bold face: asked before the carried face is
// added, which has none.
bool systemTahomaBold()
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wstring(L"Tahoma").copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool bold = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteBold, reinterpret_cast<LPARAM>(&bold), 0);
    ReleaseDC(nullptr, screen);
    return bold;
}

} // namespace

LayerFacts win32LayerFacts(const windowset::Display& display)
{
    const bool bold = systemTahomaBold();
    // Added where the system has none, as the program adds it before measuring.
    const win32::EmbeddedFonts fonts;
    const windowset::Layout layout =
        windowset::layOut(display, {win32::tahomaTextHeight, win32::frameMargins});
    return {{true, display.workArea.width, display.workArea.height, display.dpi,
             layout.scale()(100), layout.fitted()},
            {fonts.usesSystemTahoma(), true, bold}};
}

} // namespace zeltir::check

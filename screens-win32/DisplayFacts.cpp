/*
 * Reads from the system what the layout needs: the dpi, the bounding box of all monitors' work
 * areas and the virtual desktop, the text height of Tahoma at a pixel size, and the margins a
 * frame style adds round a client area.
 */
#include "DisplayFacts.h"

#include "Fonts.h"
#include "FormWindow.h"

#include <algorithm>

namespace zeltir::win32 {
namespace {

BOOL CALLBACK addWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM bounds)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        RECT& all = *reinterpret_cast<RECT*>(bounds);
        // Each monitor's work area is united into the rectangle passed through the LPARAM; a
        // monitor whose info cannot be read is skipped, and returning TRUE goes on to the next.
        UnionRect(&all, &all, &info.rcWork);
    }
    return TRUE;
}

windowset::Box boxOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

windowset::Display readDisplay()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    RECT workAreas{};
    EnumDisplayMonitors(nullptr, nullptr, addWorkArea, reinterpret_cast<LPARAM>(&workAreas));
    const windowset::Box desktop{
        GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    // When no work area was gathered the rectangle stays empty, and the whole virtual desktop
    // stands in as the work area.
    return {dpi, IsRectEmpty(&workAreas) ? desktop : boxOf(workAreas), desktop};
}

int tahomaTextHeight(int pixels)
{
    HDC screen = GetDC(nullptr);
    HFONT font = createTahoma(pixels, false);
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

windowset::Margins frameMargins(windowset::Frame kind)
{
    RECT frame{};
    AdjustWindowRectEx(&frame, frameStyle(kind), FALSE, 0);
    // An empty rectangle grown by its frame has negative left and top, so a result of -3, -26, 3,
    // 3 becomes margins 3, 26, 3, 3.
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

} // namespace zeltir::win32

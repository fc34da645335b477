#include "DisplayFacts.h"

#include "Controls.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace zeltir {
namespace {

windowset::Box boxOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

int dpiOf(const QScreen& screen)
{
    return static_cast<int>(std::lround(screen.logicalDotsPerInchY()));
}

} // namespace

windowset::Display readDisplay()
{
    const QScreen& primary = *QGuiApplication::primaryScreen();
    return {dpiOf(primary), boxOf(primary.availableVirtualGeometry()),
            boxOf(primary.virtualGeometry())};
}

windowset::Display readDisplay(const QScreen& screen)
{
    return {dpiOf(screen), boxOf(screen.availableGeometry()), boxOf(screen.geometry())};
}

int tahomaTextHeight(int pixels)
{
    return QFontMetrics(tahoma(pixels)).height();
}

windowset::Margins expectedFrame(int dpi)
{
    // Borders of 4 pixels and a title bar of 32 at 96 dpi, growing with the dpi.
    const windowset::Scale byDpi{dpi, windowset::kDesignDpi};
    const int border = byDpi(4);
    return {border, byDpi(32), border, border};
}

} // namespace zeltir

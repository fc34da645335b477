/*
 * Turns what Qt reports of a screen into the window set's Display. It measures Tahoma's text
 * height from the font's own Windows ascent and descent rather than from Qt's metrics.
 */
#include "DisplayFacts.h"

#include "Controls.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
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
    // Rounded to the nearest whole dpi: 96.4 gives 96, and 119.5 gives 120.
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
    // Qt's own metrics take the typographic ascent, shorter than the Windows one the rule counts.
    const QRawFont font = QRawFont::fromFont(tahoma(pixels));
    const QByteArray os2 = font.fontTable("OS/2");
    constexpr qsizetype kWinAscent = 74;
    constexpr qsizetype kWinDescent = 76;
    // Each word is two bytes, so the table needs at least 78 bytes. A shorter or missing table
    // falls back to Qt's height.
    if (os2.size() < kWinDescent + 2) {
        return QFontMetrics(tahoma(pixels)).height();
    }
    // Font tables store words big-endian, so the bytes 0x03 0xE8 read as 1000.
    const auto word = [&os2](qsizetype at) {
        return (static_cast<unsigned char>(os2[at]) << 8) | static_cast<unsigned char>(os2[at + 1]);
    };
    return windowset::windowsTextHeight(pixels, word(kWinAscent), word(kWinDescent),
                                        static_cast<int>(font.unitsPerEm()));
}

} // namespace zeltir

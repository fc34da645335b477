#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>

// The typefaces the pictures use. They are loaded from font files by path, so the pictures do
// not depend on which fonts the machine would otherwise pick.
enum class Face
{
    Sans,
    SansBold,
    SerifBold,
    SerifBoldItalic,
    MonoBold
};

// Loads the DejaVu files from the folder; throws ContentError when one is missing.
void loadFonts(const QString& folder);
QFont fontOf(Face face, int pixelSize);

namespace palette {
inline const QColor ink{0x1f, 0x2a, 0x3c};
inline const QColor paper{0xfb, 0xf8, 0xf0};
inline const QColor muted{0x5a, 0x64, 0x74};
inline const QColor line{0x9a, 0xa3, 0xb2};
inline const QColor highlight{0xff, 0xe0, 0x7a};
inline const QColor question{0xd8, 0x3a, 0x3a};
// Hidden cells and the grille: dark, so that none reads as a field waiting for input.
inline const QColor hidden{0x3b, 0x44, 0x55};
// Text on a coloured cell.
inline const QColor onColour{0xff, 0xff, 0xff};
} // namespace palette

// No text in a stage picture is smaller than the stage window's own text (13 px at 96 dpi).
inline constexpr int kSmallestText = 13;

// The outline of text centred on a point.
QPainterPath bannerPath(const QString& text, const QFont& font, QPointF centre);

// An image being drawn, with the text helpers every picture shares.
class Canvas
{
  public:
    Canvas(QSize size, const QColor& background);

    QPainter& painter() { return painter_; }
    QRect rect() const { return image_.rect(); }
    // Ends drawing and hands over the picture.
    QImage finish();

    // Wrapped text inside the box; returns the height it took.
    int drawText(const QRect& box, const QString& text, const QFont& font, const QColor& colour,
                 int flags = Qt::AlignLeft | Qt::AlignTop);
    // The height wrapped text would take in a box of the width.
    static int textHeight(int width, const QString& text, const QFont& font,
                          int flags = Qt::AlignLeft);
    // Draws the text at the largest size from maxPixels down to kSmallestText that fits the box
    // in both height and width; returns the height it took. Throws ContentError when even the
    // smallest does not fit.
    int drawFittedText(const QRect& box, const QString& text, Face face, int maxPixels,
                       const QColor& colour, int flags = Qt::AlignLeft | Qt::AlignTop);
    // A rounded box with one line of text centred in it.
    void drawTile(const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                  const QColor& ink = palette::ink, qreal radius = 6);
    // The pixel size of the smallest text drawn so far; 0 before any.
    int smallestText() const { return smallestText_; }

  private:
    void noteText(const QFont& font);

    QImage image_;
    QPainter painter_;
    int smallestText_ = 0;
};

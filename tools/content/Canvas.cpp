/*
 * Draws the contest's pictures into ARGB images with fonts loaded from files, so that the same
 * files give the same pixels. loadFonts must run first, because it fills the family names that
 * fontOf looks up by the face's position in the face table. A Canvas begins painting when it is
 * built and stops in finish. Along the way it records the smallest pixel size of any text it
 * draws.
 */
#include "Canvas.h"

#include "ContestDescription.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <array>

namespace {

struct FaceFile
{
    Face face;
    const char* file;
    QFont::Weight weight;
    QFont::Style style = QFont::StyleNormal;
};

// Entries follow the order of Face, since fontOf indexes this table and families by the enum's
// value.
constexpr std::array kFaceFiles = {
    FaceFile{Face::Sans, "DejaVuSans.ttf", QFont::Normal},
    FaceFile{Face::SansBold, "DejaVuSans-Bold.ttf", QFont::Bold},
    FaceFile{Face::SerifBold, "DejaVuSerif-Bold.ttf", QFont::Bold},
    FaceFile{Face::SerifBoldItalic, "DejaVuSerif-BoldItalic.ttf", QFont::Bold, QFont::StyleItalic},
    FaceFile{Face::MonoBold, "DejaVuSansMono-Bold.ttf", QFont::Bold},
};

// Empty until loadFonts runs; holds one family name per face-table entry.
std::array<QString, kFaceFiles.size()> families;

} // namespace

void loadFonts(const QString& folder)
{
    for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(kFaceFiles[i].file);
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            // One unreadable font stops the whole content build with a ContentError.
            throw ContentError(QStringLiteral("cannot load the font %1").arg(path));
        }
        families[i] = QFontDatabase::applicationFontFamilies(id).value(0);
    }
}

QFont fontOf(Face face, int pixelSize)
{
    const auto index = static_cast<std::size_t>(face);
    QFont font(families[index]);
    font.setPixelSize(pixelSize);
    font.setWeight(kFaceFiles[index].weight);
    font.setStyle(kFaceFiles[index].style);
    // No hinting and no glyphs borrowed from other fonts: the same file gives the same pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
    return font;
}

QPainterPath bannerPath(const QString& text, const QFont& font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centres the text's outline on the point. For example, a box centred at (120, -20) that is
    // moved to (400, 330) shifts by (280, 350).
    path.translate(centre - path.boundingRect().center());
    return path;
}

Canvas::Canvas(QSize size, const QColor& background)
    : image_(size, QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(background);
    // The painter stays active on image_ until finish ends it, so the image is complete only once
    // finish returns.
    painter_.begin(&image_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

QImage Canvas::finish()
{
    painter_.end();
    return image_;
}

int Canvas::drawText(const QRect& box, const QString& text, const QFont& font, const QColor& colour,
                     int flags)
{
    // Empty text draws nothing, so it leaves the smallest recorded size alone.
    if (!text.isEmpty()) {
        noteText(font);
    }
    painter_.setFont(font);
    painter_.setPen(colour);
    QRect used;
    painter_.drawText(box, flags | Qt::TextWordWrap, text, &used);
    return used.height();
}

int Canvas::textHeight(int width, const QString& text, const QFont& font, int flags)
{
    // A 10000-pixel box leaves the height free, so only the width wraps the text.
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 10000), flags | Qt::TextWordWrap, text)
        .height();
}

int Canvas::drawFittedText(const QRect& box, const QString& text, Face face, int maxPixels,
                           const QColor& colour, int flags)
{
    // A word longer than the width does not wrap, so the width is checked as well as the height.
    const auto fits = [&](int pixels) {
        const QRect used =
            QFontMetrics(fontOf(face, pixels))
                .boundingRect(QRect(0, 0, box.width(), 10000), flags | Qt::TextWordWrap, text);
        return used.height() <= box.height() && used.width() <= box.width();
    };
    int pixels = maxPixels;
    // Shrinks one pixel at a time from maxPixels. With 40 and a text that first fits at 33, it
    // checks 40 down to 33 and draws at 33.
    while (pixels > kSmallestText && !fits(pixels)) {
        --pixels;
    }
    // This check also covers kSmallestText, where the loop stops without knowing whether the text
    // fits.
    if (!fits(pixels)) {
        throw ContentError(
            QStringLiteral("\"%1\" does not fit its box at %2 px").arg(text).arg(kSmallestText));
    }
    return drawText(box, text, fontOf(face, pixels), colour, flags);
}

void Canvas::drawTile(const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                      const QColor& ink, qreal radius)
{
    painter_.setPen(QPen(palette::ink, 2));
    painter_.setBrush(fill);
    painter_.drawRoundedRect(box, radius, radius);
    if (!text.isEmpty()) {
        noteText(font);
    }
    painter_.setFont(font);
    painter_.setPen(ink);
    painter_.drawText(box, Qt::AlignCenter, text);
}

void Canvas::noteText(const QFont& font)
{
    const int pixels = font.pixelSize();
    // Zero means no text has been noted yet, so the first size is taken as it is.
    smallestText_ = smallestText_ == 0 ? pixels : std::min(smallestText_, pixels);
}

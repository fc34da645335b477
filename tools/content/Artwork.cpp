#include "Artwork.h"

#include "Canvas.h"
#include "ContestDescription.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace {

// A small fixed pseudo-random walk, so scattered decoration lands in the same place every time.
class Scatter
{
  public:
    explicit Scatter(quint32 start) : state_(start) {}
    qreal unit()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / qreal(1 << 24);
    }
    qreal between(qreal low, qreal high) { return low + (high - low) * unit(); }

  private:
    quint32 state_;
};

const QColor kGold(0xf6, 0xc3, 0x4a);

QSize pictureSize(const zeltir::windowset::PictureFile& picture)
{
    return {picture.width, picture.height};
}

// The outline of text centred on a point.
QPainterPath bannerPath(const QString& text, const QFont& font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(centre - path.boundingRect().center());
    return path;
}

// Banner text filled with a vertical gradient, outlined, over its shadow.
void drawBanner(QPainter& painter, const QPainterPath& path, const QColor& top,
                const QColor& bottom, const QColor& outline)
{
    painter.fillPath(path.translated(3, 4), QColor(0, 0, 0, 90));
    QLinearGradient fill(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.setPen(QPen(outline, 2));
    painter.setBrush(fill);
    painter.drawPath(path);
}

// Faint symbols scattered over the room, each kept clear of the others and of the taken areas.
// π is drawn in large italic, where its curled leg tells it from the Cyrillic "п".
void scatterSymbols(QPainter& painter, const QRectF& room, QList<QRectF> taken)
{
    const QStringList symbols = {"?", "π", "√", "∑", "∞", "×", "=", "А", "Я", "7", "3", "%", "!"};
    Scatter scatter(2013);
    for (int attempt = 0, placed = 0; attempt < 600 && placed < 40; ++attempt) {
        const QString& symbol = symbols[static_cast<qsizetype>(scatter.unit() * symbols.size())];
        const int size = static_cast<int>(scatter.between(18, 46));
        const int alpha = static_cast<int>(scatter.between(30, 80));
        const QFont font = symbol == QStringLiteral("π")
                               ? fontOf(Face::SerifBoldItalic, std::max(size, 40))
                               : fontOf(Face::SerifBold, size);
        QPainterPath glyph;
        glyph.addText(0, 0, font, symbol);
        const QRectF bounds = glyph.boundingRect();
        glyph.translate(QPointF(scatter.between(room.left(), room.right() - bounds.width()),
                                scatter.between(room.top(), room.bottom() - bounds.height())) -
                        bounds.topLeft());
        const QRectF at = glyph.boundingRect();
        const QRectF clearance = at.adjusted(-6, -6, 6, 6);
        if (!room.contains(at) ||
            std::any_of(taken.begin(), taken.end(), [&clearance](const QRectF& other) {
                return other.intersects(clearance);
            })) {
            continue;
        }
        taken.append(at);
        ++placed;
        painter.fillPath(glyph, QColor(255, 255, 255, alpha));
    }
}

// A cup with the text engraved across its bowl.
void drawTrophy(Canvas& canvas, QPointF top, qreal size, const QString& engraving)
{
    QPainter& painter = canvas.painter();
    const qreal w = size;
    QPainterPath bowl;
    bowl.moveTo(top.x() - w / 2, top.y());
    bowl.lineTo(top.x() + w / 2, top.y());
    bowl.cubicTo(top.x() + w / 2, top.y() + w * 0.7, top.x() + w * 0.15, top.y() + w * 0.8,
                 top.x() + w * 0.1, top.y() + w * 0.85);
    bowl.lineTo(top.x() + w * 0.1, top.y() + w * 1.05);
    bowl.lineTo(top.x() + w * 0.3, top.y() + w * 1.15);
    bowl.lineTo(top.x() - w * 0.3, top.y() + w * 1.15);
    bowl.lineTo(top.x() - w * 0.1, top.y() + w * 1.05);
    bowl.lineTo(top.x() - w * 0.1, top.y() + w * 0.85);
    bowl.cubicTo(top.x() - w * 0.15, top.y() + w * 0.8, top.x() - w / 2, top.y() + w * 0.7,
                 top.x() - w / 2, top.y());
    bowl.closeSubpath();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xb8, 0x86, 0x1b), w * 0.08, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(top.x() - w * 0.75, top.y() + w * 0.05, w * 0.5, w * 0.45), 90 * 16,
                    180 * 16);
    painter.drawArc(QRectF(top.x() + w * 0.25, top.y() + w * 0.05, w * 0.5, w * 0.45), 90 * 16,
                    -180 * 16);
    QLinearGradient gold(top.x() - w / 2, 0, top.x() + w / 2, 0);
    gold.setColorAt(0, QColor(0xd9, 0x9a, 0x1e));
    gold.setColorAt(0.45, QColor(0xff, 0xe6, 0x8a));
    gold.setColorAt(1, QColor(0xc2, 0x86, 0x14));
    painter.setPen(QPen(QColor(0x8a, 0x5a, 0x0a), 2));
    painter.setBrush(gold);
    painter.drawPath(bowl);
    painter.drawRoundedRect(QRectF(top.x() - w * 0.42, top.y() + w * 1.15, w * 0.84, w * 0.16), 4,
                            4);
    canvas.drawFittedText(
        QRectF(top.x() - w * 0.42, top.y() + w * 0.06, w * 0.84, w * 0.5).toRect(), engraving,
        Face::SerifBold, static_cast<int>(w * 0.2), QColor(0x8a, 0x5a, 0x0a), Qt::AlignCenter);
}

} // namespace

QImage drawTitleArt(const QJsonObject& title)
{
    Canvas canvas(pictureSize(zeltir::windowset::kTitlePicture), Qt::black);
    QPainter& painter = canvas.painter();
    const QRectF area = canvas.rect();
    QLinearGradient sky(0, 0, 0, area.height());
    sky.setColorAt(0, QColor(0x17, 0x25, 0x66));
    sky.setColorAt(1, QColor(0x4b, 0x1d, 0x6e));
    painter.fillRect(area, sky);

    const QPainterPath heading =
        bannerPath(textOf(title, QStringLiteral("heading")), fontOf(Face::SerifBold, 110),
                   QPointF(area.center().x(), 150));
    const QPainterPath year =
        bannerPath(textOf(title, QStringLiteral("year")), fontOf(Face::SansBold, 72),
                   QPointF(area.center().x(), 255));
    struct Line
    {
        QRect box;
        QString text;
        QFont font;
        QColor colour;
    };
    const std::array lines = {
        Line{QRect(30, 318, 629, 40), textOf(title, QStringLiteral("subtitle")),
             fontOf(Face::Sans, 26), Qt::white},
        Line{QRect(30, 372, 629, 40), textOf(title, QStringLiteral("motto")),
             fontOf(Face::SansBold, 20), kGold},
    };
    // The symbols keep off the lettering (with its shadow) and stay inside the gold frame.
    QList<QRectF> lettering{heading.boundingRect().adjusted(-8, -8, 12, 12),
                            year.boundingRect().adjusted(-8, -8, 12, 12)};
    for (const Line& line : lines) {
        lettering.append(QRectF(QFontMetrics(line.font).boundingRect(
                                    line.box, Qt::AlignHCenter | Qt::TextWordWrap, line.text))
                             .adjusted(-8, -4, 8, 4));
    }
    const QRectF frame = area.adjusted(14, 14, -14, -14);
    scatterSymbols(painter, frame.adjusted(8, 8, -8, -8), lettering);
    painter.setPen(QPen(kGold, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 18, 18);

    drawBanner(painter, heading, QColor(0xff, 0xe9, 0x9a), QColor(0xe0, 0x8a, 0x12),
               QColor(0x5a, 0x2a, 0x00));
    drawBanner(painter, year, Qt::white, QColor(0xb8, 0xd4, 0xff), QColor(0x10, 0x18, 0x40));
    for (const Line& line : lines) {
        canvas.drawText(line.box, line.text, line.font, line.colour, Qt::AlignHCenter);
    }
    return canvas.finish();
}

QImage drawFinishArt(const QJsonObject& finish)
{
    Canvas canvas(pictureSize(zeltir::windowset::kFinishPicture), Qt::white);
    QPainter& painter = canvas.painter();
    const QRectF area = canvas.rect();
    QRadialGradient glow(area.center().x(), 170, 520);
    glow.setColorAt(0, QColor(0xff, 0xfb, 0xe8));
    glow.setColorAt(1, QColor(0xff, 0xc9, 0x8a));
    painter.fillRect(area, glow);

    const std::array confetti = {QColor(0xe7, 0x4c, 0x3c), QColor(0x34, 0x98, 0xdb),
                                 QColor(0x2e, 0xcc, 0x71), QColor(0x9b, 0x59, 0xb6),
                                 QColor(0xf1, 0xc4, 0x0f), QColor(0x1a, 0xbc, 0x9c)};
    Scatter scatter(20);
    for (int i = 0; i < 150; ++i) {
        painter.save();
        painter.translate(scatter.between(0, area.width()), scatter.between(0, area.height()));
        painter.rotate(scatter.between(0, 180));
        painter.setPen(Qt::NoPen);
        painter.setBrush(confetti[static_cast<std::size_t>(scatter.unit() * confetti.size())]);
        painter.drawRect(QRectF(-5, -2.5, scatter.between(7, 14), 5));
        painter.restore();
    }

    drawTrophy(canvas, QPointF(area.center().x(), 40), 170,
               textOf(finish, QStringLiteral("engraving")));
    drawBanner(painter,
               bannerPath(textOf(finish, QStringLiteral("heading")), fontOf(Face::SerifBold, 78),
                          QPointF(area.center().x(), 330)),
               QColor(0xff, 0x6b, 0x4a), QColor(0xb0, 0x1e, 0x1e), Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRoundedRect(QRectF(40, 384, 730, 92), 14, 14);
    canvas.drawText(QRect(40, 390, 730, 120), textsOf(finish, QStringLiteral("lines")).join(u'\n'),
                    fontOf(Face::Sans, 28), palette::ink, Qt::AlignHCenter | Qt::AlignTop);
    return canvas.finish();
}

QImage drawIcon()
{
    Canvas canvas(QSize(32, 32), Qt::transparent);
    QPainter& painter = canvas.painter();
    QLinearGradient face(0, 0, 0, 32);
    face.setColorAt(0, QColor(0x3b, 0x7d, 0xe0));
    face.setColorAt(1, QColor(0x1a, 0x35, 0x8a));
    painter.setPen(QPen(kGold, 1.5));
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    canvas.drawText(QRect(0, 1, 32, 32), QStringLiteral("З"), fontOf(Face::SansBold, 24), Qt::white,
                    Qt::AlignCenter);
    return canvas.finish();
}

#include "Artwork.h"

#include "Canvas.h"
#include "ContestDescription.h"
#include "Pictures.h"
#include "Scatter.h"
#include "TitleLayout.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace {

QSize pictureSize(const zeltir::windowset::PictureFile& picture)
{
    return {picture.width, picture.height};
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

// The cup's proportions, as parts of its width: how far its handles reach out from its axis,
// their stroke included, and how far down its foot ends.
constexpr qreal kHandleReach = 0.85;
constexpr qreal kCupHeight = 1.31;

// A cup with the text engraved across its bowl, its top centred on the point.
void drawTrophy(Canvas& canvas, QPointF top, qreal size, const QString& engraving)
{
    QPainter& painter = canvas.painter();
    const qreal w = size;
    const auto at = [&](qreal x, qreal y) { return top + QPointF(x * w, y * w); };
    // One side of the bowl, from the rim down to the stem, on the right (side 1) or left (-1).
    const auto bowlSide = [&](qreal side) {
        QPainterPath path(at(side * 0.5, 0));
        path.cubicTo(at(side * 0.5, 0.7), at(side * 0.15, 0.8), at(side * 0.1, 0.85));
        return path;
    };
    QPainterPath bowl = bowlSide(1);
    bowl.lineTo(at(0.1, 1.05));
    bowl.lineTo(at(0.3, 1.15));
    bowl.lineTo(at(-0.3, 1.15));
    bowl.lineTo(at(-0.1, 1.05));
    bowl.connectPath(bowlSide(-1).toReversed());
    bowl.closeSubpath();

    // Each handle runs from just under the rim to a point on the bowl's side, and is drawn
    // first, so that the bowl covers its ends and it grows out of the cup.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xb8, 0x86, 0x1b), w * 0.08, Qt::SolidLine, Qt::RoundCap));
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF start = bowlSide(side).pointAtPercent(0.04);
        const QPointF end = bowlSide(side).pointAtPercent(0.5);
        // Control points this far out bring the curve to about 0.8 of the width.
        const qreal outer = side * 0.9;
        QPainterPath handle(start);
        handle.cubicTo(at(outer, 0.02), QPointF(top.x() + outer * w, end.y()), end);
        painter.drawPath(handle);
    }
    QLinearGradient gold(top.x() - w / 2, 0, top.x() + w / 2, 0);
    gold.setColorAt(0, QColor(0xd9, 0x9a, 0x1e));
    gold.setColorAt(0.45, QColor(0xff, 0xe6, 0x8a));
    gold.setColorAt(1, QColor(0xc2, 0x86, 0x14));
    painter.setPen(QPen(QColor(0x8a, 0x5a, 0x0a), 2));
    painter.setBrush(gold);
    painter.drawPath(bowl);
    painter.drawRoundedRect(QRectF(at(-0.42, 1.15), at(0.42, kCupHeight)), 4, 4);
    canvas.drawFittedText(QRectF(at(-0.42, 0.06), at(0.42, 0.56)).toRect(), engraving,
                          Face::SerifBold, static_cast<int>(w * 0.2), QColor(0x8a, 0x5a, 0x0a),
                          Qt::AlignCenter);
}

// Confetti over the whole picture but for the places given, which stay clear of every piece.
void drawConfetti(QPainter& painter, const QRectF& area, const QList<QRectF>& clear)
{
    const std::array colours = {QColor(0xe7, 0x4c, 0x3c), QColor(0x34, 0x98, 0xdb),
                                QColor(0x2e, 0xcc, 0x71), QColor(0x9b, 0x59, 0xb6),
                                QColor(0xf1, 0xc4, 0x0f), QColor(0x1a, 0xbc, 0x9c)};
    // A piece reaches at most this far from its centre, however it is turned.
    constexpr qreal reach = 10;
    Scatter scatter(20);
    for (int placed = 0; placed < 150;) {
        const QPointF centre(scatter.between(0, area.width()), scatter.between(0, area.height()));
        const qreal angle = scatter.between(0, 180);
        const QColor& colour = colours[static_cast<std::size_t>(scatter.unit() * colours.size())];
        const qreal length = scatter.between(7, 14);
        if (std::any_of(clear.begin(), clear.end(), [&](const QRectF& place) {
                return place.adjusted(-reach, -reach, reach, reach).contains(centre);
            })) {
            continue;
        }
        painter.save();
        painter.translate(centre);
        painter.rotate(angle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(QRectF(-5, -2.5, length, 5));
        painter.restore();
        ++placed;
    }
}

} // namespace

QImage drawTitleArt(const QJsonObject& title)
{
    const TitleLayout layout = layOutTitle(title);
    Canvas canvas(pictureSize(zeltir::windowset::kTitlePicture), Qt::black);
    QPainter& painter = canvas.painter();
    const QRectF area = canvas.rect();
    QLinearGradient sky(0, 0, 0, area.height());
    sky.setColorAt(0, QColor(0x17, 0x25, 0x66));
    sky.setColorAt(1, QColor(0x4b, 0x1d, 0x6e));
    painter.fillRect(area, sky);

    for (const TitleSymbol& symbol : layout.symbols) {
        painter.fillPath(symbol.outline, QColor(255, 255, 255, symbol.alpha));
    }
    painter.setPen(QPen(kGold, layout.frameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(layout.frame, layout.frameRadius, layout.frameRadius);

    drawBanner(painter, layout.heading, QColor(0xff, 0xe9, 0x9a), QColor(0xe0, 0x8a, 0x12),
               QColor(0x5a, 0x2a, 0x00));
    drawBanner(painter, layout.year, Qt::white, QColor(0xb8, 0xd4, 0xff), QColor(0x10, 0x18, 0x40));
    for (const TitleLine& line : layout.lines) {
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

    const QPointF cupTop(area.center().x(), 40);
    const qreal cupWidth = 170;
    const QRectF cup(cupTop.x() - kHandleReach * cupWidth, cupTop.y(), 2 * kHandleReach * cupWidth,
                     kCupHeight * cupWidth);
    const QPainterPath heading =
        bannerPath(textOf(finish, QStringLiteral("heading")), fontOf(Face::SerifBold, 78),
                   QPointF(area.center().x(), 330));
    const QRectF message(40, 384, 730, 92);
    drawConfetti(painter, area, {cup, heading.boundingRect(), message});

    drawTrophy(canvas, cupTop, cupWidth, textOf(finish, QStringLiteral("engraving")));
    drawBanner(painter, heading, QColor(0xff, 0x6b, 0x4a), QColor(0xb0, 0x1e, 0x1e), Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRoundedRect(message, 14, 14);
    canvas.drawText(message.toRect().adjusted(0, 6, 0, 34),
                    textsOf(finish, QStringLiteral("lines")).join(u'\n'), fontOf(Face::Sans, 28),
                    palette::ink, Qt::AlignHCenter | Qt::AlignTop);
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

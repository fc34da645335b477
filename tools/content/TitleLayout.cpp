/*
 * Lays out the title picture's geometry without drawing it. The layout holds a rounded frame inset
 * from the picture, the heading and year outlines, two wrapped text lines, the areas the lettering
 * covers, and faint symbols. The symbols are scattered by a seeded pseudo-random walk into the
 * frame's inside less a clearance, away from the lettering and from each other. The lettering has
 * to be measured before the symbols are scattered, because the scatter treats it as space already
 * taken.
 */
#include "TitleLayout.h"

#include "Canvas.h"
#include "ContestDescription.h"
#include "Pictures.h"
#include "Scatter.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

// π is drawn in large italic, where its curled leg tells it from the Cyrillic "п".
QFont symbolFont(const QString& symbol, int size)
{
    // Any other symbol is drawn in plain bold at the drawn size. π is never drawn smaller than 40
    // px.
    return symbol == QStringLiteral("π") ? fontOf(Face::SerifBoldItalic, std::max(size, 40))
                                         : fontOf(Face::SerifBold, size);
}

// Tries random places and keeps those whose box, grown by the clearance, lies inside the room
// and meets no box kept before and no lettering.
QList<TitleSymbol> scatterSymbols(const QPainterPath& room, const QList<QRectF>& lettering)
{
    // Symbols are drawn from this list with equal chances, repeats allowed.
    const QStringList symbols = {"?", "π", "√", "∑", "∞", "×", "=", "А", "Я", "7", "3", "%", "!"};
    const QRectF bounds = room.boundingRect();
    QList<QRectF> taken = lettering;
    QList<TitleSymbol> placed;
    // The fixed seed makes every run place the same symbols in the same spots.
    Scatter scatter(2013);
    // The loop stops after 40 symbols are placed or 2000 tries, whichever comes first, so a
    // crowded room can end with fewer than 40.
    for (int attempt = 0; attempt < 2000 && placed.size() < 40; ++attempt) {
        // unit() is below 1 (a 24-bit value divided by 2^24), so the index always stays inside the
        // list.
        const QString& symbol = symbols[static_cast<qsizetype>(scatter.unit() * symbols.size())];
        const int size = static_cast<int>(scatter.between(18, 46));
        const int alpha = static_cast<int>(scatter.between(30, 80));
        const QFont font = symbolFont(symbol, size);
        QPainterPath glyph;
        glyph.addText(0, 0, font, symbol);
        const QRectF own = glyph.boundingRect();
        // The glyph's own bounding box is moved so that its top-left corner lands at a random
        // point. The range is shrunk by the glyph's size so it usually fits within the room's
        // bounds.
        glyph.translate(QPointF(scatter.between(bounds.left(), bounds.right() - own.width()),
                                scatter.between(bounds.top(), bounds.bottom() - own.height())) -
                        own.topLeft());
        const QRectF at = glyph.boundingRect();
        const QRectF clearance =
            at.adjusted(-kSymbolClearance, -kSymbolClearance, kSymbolClearance, kSymbolClearance);
        // Only the new symbol's box is grown by the clearance. Since the kept boxes are stored
        // unenlarged, two symbols end up at least kSymbolClearance apart. The room test needs the
        // whole box inside the rounded room.
        if (!room.contains(at) ||
            std::any_of(taken.begin(), taken.end(), [&clearance](const QRectF& other) {
                return other.intersects(clearance);
            })) {
            continue;
        }
        // The unenlarged box is stored, so later tests grow only their own box.
        taken.append(at);
        placed.append({symbol, font, glyph, alpha});
    }
    return placed;
}

} // namespace

TitleLayout layOutTitle(const QJsonObject& title)
{
    const auto& picture = zeltir::windowset::kTitlePicture;
    const QRectF area(0, 0, picture.width, picture.height);
    TitleLayout layout;
    // The frame sits 14 px in from each edge of the picture.
    layout.frame = area.adjusted(14, 14, -14, -14);
    layout.frameRadius = 18;
    layout.frameWidth = 3;
    layout.heading = bannerPath(textOf(title, QStringLiteral("heading")),
                                fontOf(Face::SerifBold, 110), QPointF(area.center().x(), 150));
    layout.year = bannerPath(textOf(title, QStringLiteral("year")), fontOf(Face::SansBold, 72),
                             QPointF(area.center().x(), 255));
    // Both lines share fixed boxes 629 px wide, starting 30 px from the left.
    layout.lines = {
        {QRect(30, 318, 629, 40), textOf(title, QStringLiteral("subtitle")), fontOf(Face::Sans, 26),
         Qt::white},
        {QRect(30, 372, 629, 40), textOf(title, QStringLiteral("motto")),
         fontOf(Face::SansBold, 20), kGold},
    };
    // The padding is larger to the right and below so that it covers the shadow, as the lettering
    // field requires.
    layout.lettering = {layout.heading.boundingRect().adjusted(-8, -8, 12, 12),
                        layout.year.boundingRect().adjusted(-8, -8, 12, 12)};
    for (const TitleLine& line : layout.lines) {
        // Measures the wrapped text actually set in each line's box, rather than the whole box,
        // then pads it.
        layout.lettering.append(
            QRectF(QFontMetrics(line.font).boundingRect(
                       line.box, Qt::AlignHCenter | Qt::TextWordWrap, line.text))
                .adjusted(-8, -4, 8, 4));
    }
    // The lettering must be complete before this call, since the scatter treats it as space
    // already taken.
    layout.symbols = scatterSymbols(symbolRoom(layout), layout.lettering);
    return layout;
}

QPainterPath symbolRoom(const TitleLayout& layout)
{
    // The frame rectangle runs along the stroke's middle, so half the stroke width plus the
    // clearance keeps symbols clear of the stroke. With width 3 and radius 18 the inset is 15.5
    // and the corner radius is 2.5; it is clamped at 0 for larger insets.
    const qreal inset = layout.frameWidth / 2 + kSymbolClearance;
    QPainterPath room;
    room.addRoundedRect(layout.frame.adjusted(inset, inset, -inset, -inset),
                        std::max<qreal>(layout.frameRadius - inset, 0),
                        std::max<qreal>(layout.frameRadius - inset, 0));
    return room;
}

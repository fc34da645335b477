#pragma once

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// One faint symbol of the title picture's background, where it is drawn.
struct TitleSymbol
{
    QString text;
    QFont font;
    QPainterPath outline;
    int alpha = 0;
};

// A line of plain text on the title picture.
struct TitleLine
{
    QRect box;
    QString text;
    QFont font;
    QColor colour;
};

// The gold of the frame and the motto.
inline const QColor kGold(0xf6, 0xc3, 0x4a);

// Where everything on the title picture goes. Kept apart from the drawing so that the
// placement's promises can be checked from the geometry itself.
struct TitleLayout
{
    // The gold frame's rounded outline, along the middle of its stroke.
    QRectF frame;
    qreal frameRadius = 0;
    qreal frameWidth = 0;
    QPainterPath heading;
    QPainterPath year;
    QList<TitleLine> lines;
    // The areas the lettering covers, its shadow included; the symbols keep off them.
    QList<QRectF> lettering;
    QList<TitleSymbol> symbols;
};

// How far a symbol keeps from every other symbol, from the lettering and from the frame.
inline constexpr qreal kSymbolClearance = 14;

// Lays the title picture out from the description's "title" texts; throws ContentError when
// one is missing.
TitleLayout layOutTitle(const QJsonObject& title);

// The inside of the frame, less the clearance: every symbol lies wholly within it.
QPainterPath symbolRoom(const TitleLayout& layout);

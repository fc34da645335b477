// The title picture's background symbols keep clear of one another, of the lettering and of the
// gold frame, checked on the layout the picture is drawn from.

#include "TitleLayout.h"

#include "Canvas.h"
#include "ContestDescription.h"

#include <QFontMetrics>
#include <QTest>

class TitleLayoutTest : public QObject
{
    Q_OBJECT

    TitleLayout layout;

  private slots:
    void initTestCase()
    {
        loadFonts(QStringLiteral(ZELTIR_CONTENT_FONT_DIR));
        layout =
            layOutTitle(readContestDescription(QStringLiteral(ZELTIR_CONTEST_DESCRIPTION)).title);
        QVERIFY(layout.symbols.size() >= 20);
    }

    void everySymbolHasItsGlyph()
    {
        // A glyph missing from the face would be drawn as a box or from another font, whose
        // outline the placement never saw.
        for (const TitleSymbol& symbol : layout.symbols) {
            QVERIFY2(QFontMetrics(symbol.font).inFontUcs4(symbol.text.toUcs4().first()),
                     qPrintable(symbol.text));
        }
    }

    void symbolsStayInsideTheFrame()
    {
        // The frame's inner edge: the middle of its stroke less half the stroke.
        const qreal half = layout.frameWidth / 2;
        const QRectF inside = layout.frame.adjusted(half, half, -half, -half);
        QPainterPath frameInside;
        frameInside.addRoundedRect(inside, layout.frameRadius - half, layout.frameRadius - half);
        for (const TitleSymbol& symbol : layout.symbols) {
            const QRectF at = symbol.outline.boundingRect();
            QVERIFY2(frameInside.contains(at), qPrintable(symbol.text));
            // Clear of the straight edges by the whole clearance, rounded corners included.
            QVERIFY2(inside.contains(at.adjusted(-kSymbolClearance, -kSymbolClearance,
                                                 kSymbolClearance, kSymbolClearance)),
                     qPrintable(symbol.text));
        }
    }

    void symbolsKeepOffTheLettering()
    {
        QList<QRectF> lettering{layout.heading.boundingRect(), layout.year.boundingRect()};
        for (const TitleLine& line : layout.lines) {
            lettering.append(QFontMetrics(line.font).boundingRect(
                line.box, Qt::AlignHCenter | Qt::TextWordWrap, line.text));
        }
        for (const TitleSymbol& symbol : layout.symbols) {
            for (const QRectF& text : lettering) {
                QVERIFY2(!symbol.outline.boundingRect().intersects(text), qPrintable(symbol.text));
            }
        }
    }

    void symbolsKeepApart()
    {
        for (qsizetype i = 0; i < layout.symbols.size(); ++i) {
            const QRectF one = layout.symbols[i].outline.boundingRect().adjusted(
                -kSymbolClearance / 2, -kSymbolClearance / 2, kSymbolClearance / 2,
                kSymbolClearance / 2);
            for (qsizetype j = i + 1; j < layout.symbols.size(); ++j) {
                const QRectF other = layout.symbols[j].outline.boundingRect().adjusted(
                    -kSymbolClearance / 2, -kSymbolClearance / 2, kSymbolClearance / 2,
                    kSymbolClearance / 2);
                QVERIFY2(!one.intersects(other),
                         qPrintable(layout.symbols[i].text + u' ' + layout.symbols[j].text));
            }
        }
    }
};

QTEST_MAIN(TitleLayoutTest)
#include "TitleLayoutTest.moc"

// Every stage picture fills its 810 × 540 box: at least 400 pixels high, the last three stages'
// at least 480, and no empty band across it, so the puzzle is spread over the picture rather
// than huddled in a part of it. A band a fifth of the height already reads as an empty third
// (the space under a puzzle runs on into the note's margin), so a fifth is the limit. Nor does
// any picture hold a pale box, which a participant takes for a field to type in. Checked on the
// committed pictures, decoded.

#include "Pictures.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <vector>

namespace {

// The paper every stage picture is drawn on; JPEG leaves it a few steps off.
constexpr QRgb kPaper = 0xfffbf8f0;
constexpr int kNoise = 14;
// The coloured frame round the picture, left out of the count.
constexpr int kFrame = 6;

bool isPaper(QRgb pixel)
{
    return std::abs(qRed(pixel) - qRed(kPaper)) <= kNoise &&
           std::abs(qGreen(pixel) - qGreen(kPaper)) <= kNoise &&
           std::abs(qBlue(pixel) - qBlue(kPaper)) <= kNoise;
}

// The longest run of lines, across the picture one way, that are paper from end to end.
int longestEmptyRun(const QImage& picture, bool rows)
{
    const int lines = rows ? picture.height() : picture.width();
    const int length = rows ? picture.width() : picture.height();
    int longest = 0;
    int run = 0;
    for (int line = kFrame; line < lines - kFrame; ++line) {
        bool empty = true;
        for (int along = kFrame; empty && along < length - kFrame; ++along) {
            empty = isPaper(rows ? picture.pixel(along, line) : picture.pixel(line, along));
        }
        run = empty ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// A light colour other than the paper: white, a pale tint or a light yellow.
bool isPale(QRgb pixel)
{
    return qGray(pixel) >= 200 && !isPaper(pixel);
}

// The side of the smallest pale square that reads as a box rather than the light edge of a
// letter or a line.
constexpr int kBoxSide = 14;

// The top left corner of a kBoxSide square of pale pixels, or (-1, -1) when there is none.
QPoint paleSquare(const QImage& picture)
{
    // at(x, y): the count of pale pixels above and to the left of (x, y).
    const int width = picture.width();
    const int height = picture.height();
    std::vector<int> counts(static_cast<std::size_t>((width + 1) * (height + 1)), 0);
    const auto at = [&](int x, int y) -> int& {
        return counts[static_cast<std::size_t>(y * (width + 1) + x)];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            at(x + 1, y + 1) =
                at(x, y + 1) + at(x + 1, y) - at(x, y) + (isPale(picture.pixel(x, y)) ? 1 : 0);
        }
    }
    for (int y = 0; y + kBoxSide <= height; ++y) {
        for (int x = 0; x + kBoxSide <= width; ++x) {
            if (at(x + kBoxSide, y + kBoxSide) - at(x, y + kBoxSide) - at(x + kBoxSide, y) +
                    at(x, y) ==
                kBoxSide * kBoxSide) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

// The last three stages, the contest's climax, fill their box the most.
constexpr int kFinaleFrom = 18;
constexpr int kLowest = 400;
constexpr int kFinaleLowest = 480;

} // namespace

class PictureFillTest : public QObject
{
    Q_OBJECT

  private slots:
    void fillsItsBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lowest");
        int stage = 0;
        for (const auto& picture : zeltir::windowset::kStagePictures) {
            const QString name = QString::fromLatin1(picture.name.data(), picture.name.size());
            QTest::newRow(qPrintable(name))
                << name << (++stage >= kFinaleFrom ? kFinaleLowest : kLowest);
        }
    }

    void fillsItsBox()
    {
        QFETCH(QString, name);
        QFETCH(int, lowest);
        const QImage picture(QStringLiteral(ZELTIR_ASSETS_DIR "/") + name);
        QVERIFY(!picture.isNull());
        QCOMPARE_GE(picture.height(), lowest);
        QCOMPARE_LT(longestEmptyRun(picture, true), picture.height() / 5);
        QCOMPARE_LT(longestEmptyRun(picture, false), picture.width() / 5);
        QCOMPARE(paleSquare(picture), QPoint(-1, -1));
    }

    // The pale-box check itself: a white field on the paper is found, a letter's light edge and
    // the paper are not.
    void paleBoxIsFound()
    {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(kPaper);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x1f, 0x2a, 0x3c), 3));
        painter.drawLine(QPointF(5, 5.5), QPointF(115, 70.5));
        QCOMPARE(paleSquare(picture), QPoint(-1, -1));
        painter.fillRect(QRect(60, 10, kBoxSide + 1, kBoxSide), QColor(0xe6, 0xee, 0xf6));
        painter.end();
        QCOMPARE(paleSquare(picture), QPoint(60, 10));
    }
};

QTEST_GUILESS_MAIN(PictureFillTest)
#include "PictureFillTest.moc"

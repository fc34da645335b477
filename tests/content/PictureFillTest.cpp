// No stage picture leaves an empty band across it: the puzzle is spread over the picture rather
// than huddled in a part of it. A band a fifth of the height already reads as an empty third
// (the space under a puzzle runs on into the note's margin), so a fifth is the limit. Checked on
// the committed pictures, decoded.

#include "Pictures.h"

#include <QImage>
#include <QTest>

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

} // namespace

class PictureFillTest : public QObject
{
    Q_OBJECT

  private slots:
    void noBandIsEmpty_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& picture : zeltir::windowset::kStagePictures) {
            const QString name = QString::fromLatin1(picture.name.data(), picture.name.size());
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void noBandIsEmpty()
    {
        QFETCH(QString, name);
        const QImage picture(QStringLiteral(ZELTIR_ASSETS_DIR "/") + name);
        QVERIFY(!picture.isNull());
        QCOMPARE_LT(longestEmptyRun(picture, true), picture.height() / 5);
        QCOMPARE_LT(longestEmptyRun(picture, false), picture.width() / 5);
    }
};

QTEST_GUILESS_MAIN(PictureFillTest)
#include "PictureFillTest.moc"

// The tolerance of the regeneration check: it lets through what another encoder does to the
// pictures, and stops a picture whose puzzle changed.

#include "PictureDifference.h"

#include "Canvas.h"
#include "ContestDescription.h"
#include "Puzzles.h"

#include <QBuffer>
#include <QJsonValue>
#include <QTest>

namespace {

// Saves the picture into an in-memory buffer with the given format and quality, then decodes it
// back, so the result carries that encoder's loss. If saving fails the buffer stays empty,
// fromData gives a null image, and differenceBetween reports the sizes as unequal.
QImage reencoded(const QImage& picture, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return QImage::fromData(bytes, format);
}

} // namespace

class PictureDifferenceTest : public QObject
{
    Q_OBJECT

    ContestDescription contest;

  private slots:
    // Fonts are loaded before anything is drawn, so every slot draws with the same faces. The
    // contest is read once here and shared by all the slots.
    void initTestCase()
    {
        loadFonts(QStringLiteral(ZELTIR_CONTENT_FONT_DIR));
        contest = readContestDescription(QStringLiteral(ZELTIR_CONTEST_DESCRIPTION));
    }

    // Four stages times two qualities gives eight rows, each a stage drawn and then compared with
    // its own re-encoding.
    void anotherEncoderPasses_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("quality");
        for (int stage : {1, 3, 11, 19}) {
            for (int quality : {80, 95}) {
                QTest::addRow("stage %d, quality %d", stage, quality) << stage << quality;
            }
        }
    }

    // Qt's own JPEG writer at other qualities stands in for an updated libjpeg.
    void anotherEncoderPasses()
    {
        QFETCH(int, stage);
        QFETCH(int, quality);
        // Stages are numbered from 1 in the rows, while contest.stages is indexed from 0.
        const QImage drawn = drawStagePicture(contest.stages.at(stage - 1));
        const PictureDifference difference =
            differenceBetween(drawn, reencoded(drawn, "JPG", quality));
        QVERIFY2(withinTolerance(difference), qPrintable(QStringLiteral("mean %1, far %2")
                                                             .arg(difference.meanAbsolute)
                                                             .arg(difference.farShare)));
    }

    // Each row changes one field of one stage. The key "answer" replaces content.answer, and any
    // other key is inserted into the puzzle object, overwriting the value it had.
    void changedPuzzleFails_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("stage 1 title") << 1 << "title" << QJsonValue("Собери слово из букв");
        QTest::newRow("stage 5 word") << 5 << "answer" << QJsonValue("tiger");
        QTest::newRow("stage 11 shift") << 11 << "shift" << QJsonValue(4);
        QTest::newRow("stage 16 name") << 16 << "answer" << QJsonValue("Cove Decade");
    }

    void changedPuzzleFails()
    {
        QFETCH(int, stage);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        StageContent content = contest.stages.at(stage - 1);
        // The picture is drawn before the change, because content is edited in place below.
        const QImage original = drawStagePicture(content);
        if (key == QStringLiteral("answer")) {
            content.answer = value.toString();
        } else {
            content.puzzle.insert(key, value);
        }
        // The changed picture also goes through JPEG at quality 92, so the change has to stand out
        // even with an encoder's noise added on top.
        const PictureDifference difference =
            differenceBetween(original, reencoded(drawStagePicture(content), "JPG", 92));
        QVERIFY2(!withinTolerance(difference), qPrintable(QStringLiteral("mean %1, far %2")
                                                              .arg(difference.meanAbsolute)
                                                              .arg(difference.farShare)));
    }

    void otherSizeFails()
    {
        const QImage picture = drawStagePicture(contest.stages.at(0));
        // A 100 × 100 crop has a different size from the whole picture unless the picture is
        // itself that size. A null image fails as well, because withinTolerance demands sameSize.
        QVERIFY(!differenceBetween(picture, picture.copy(0, 0, 100, 100)).sameSize);
        QVERIFY(!withinTolerance(differenceBetween(picture, QImage())));
    }
};

QTEST_MAIN(PictureDifferenceTest)
#include "PictureDifferenceTest.moc"

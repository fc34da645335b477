// The organisers' sample folder as committed: a picture for every place the maker fills, each as
// the sample generator draws it (within what a library update changes), and an answers.txt of
// placeholders of the stages' forms that gives away nothing of this contest.

#include "SampleFolder.h"

#include "AnswerForms.h"
#include "Canvas.h"
#include "ImageFiles.h"
#include "PictureDifference.h"
#include "TestAnswers.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Built once during static initialisation from the folder path given at build time, and shared by
// every slot.
const QDir kSample(QStringLiteral(ZELTIR_SAMPLE_DIR));

// Gives the name QImageReader::format() reports for a file of that kind. Jpeg and Icon both fall
// through to "jpeg", as does any value outside the enumeration.
QByteArray formatName(zeltir::windowset::PictureFormat format)
{
    switch (format) {
    case zeltir::windowset::PictureFormat::Bitmap24:
        return "bmp";
    case zeltir::windowset::PictureFormat::Png:
        return "png";
    case zeltir::windowset::PictureFormat::Jpeg:
    case zeltir::windowset::PictureFormat::Icon:
        break;
    }
    return "jpeg";
}

// The answers.txt lines "key: value", read as the maker reads them: a byte order mark, empty
// lines and # comments skipped. Each key maps to all the values given for it.
QMap<QString, QStringList> answerLines(const QByteArray& text)
{
    QMap<QString, QStringList> lines;
    // Drops a leading three-byte UTF-8 byte order mark before decoding.
    const QString decoded = QString::fromUtf8(text.startsWith("\xef\xbb\xbf") ? text.mid(3) : text);
    // Splits on '\n' only, so a line ending in "\r\n" keeps its '\r' at the end of the value.
    for (const QString& line : decoded.split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        // With no ": " the index is -1, so left(-1) makes the whole line the key and the value
        // empty: "abc" gives key "abc" with "", and "3: xy" gives key "3" with "xy". A repeated
        // key appends a second value.
        lines[line.left(colon)].append(colon < 0 ? QString() : line.mid(colon + 2));
    }
    return lines;
}

// Qt reads the std::string as UTF-8, so Cyrillic answers compare correctly with the decoded file.
QString plain(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

class SampleFolderTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { loadFonts(QStringLiteral(ZELTIR_CONTENT_FONT_DIR)); }

    // Expects 22 places: title, finish, and stage01 to stage20 padded to two digits.
    // completeBaseName drops the extension, so the format is not checked here. Two files with the
    // same base name show up as a duplicate and fail the comparison.
    void folderHoldsOnePictureForEachPlaceAndTheAnswers()
    {
        QStringList places{QStringLiteral("title"), QStringLiteral("finish")};
        for (int stage = 1; stage <= 20; ++stage) {
            places.append(QStringLiteral("stage%1").arg(stage, 2, 10, QLatin1Char('0')));
        }
        QStringList found;
        for (const QFileInfo& file : kSample.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
            if (file.fileName() != QStringLiteral("answers.txt")) {
                found.append(file.completeBaseName());
            }
        }
        QVERIFY(kSample.exists(QStringLiteral("answers.txt")));
        places.sort();
        found.sort();
        QCOMPARE(found, places);
    }

    // Each row holds only an index into samplePictures(), which the test slot calls again to fetch
    // the picture.
    void picturesAreWhatTheGeneratorDraws_data()
    {
        QTest::addColumn<int>("index");
        const QList<SamplePicture> pictures = samplePictures();
        for (int i = 0; i < pictures.size(); ++i) {
            QTest::newRow(qPrintable(pictures[i].fileName)) << i;
        }
    }

    void picturesAreWhatTheGeneratorDraws()
    {
        QFETCH(int, index);
        const SamplePicture picture = samplePictures().at(index);
        const QString committedPath = kSample.filePath(picture.fileName);
        QImageReader reader(committedPath);
        // The format is taken from what the reader detects in the committed file, so a file with
        // the wrong encoding fails even when its name fits.
        QCOMPARE(reader.format(), formatName(picture.format));
        const QImage committed = reader.read();
        QCOMPARE(committed.size(), picture.size);

        // The temporary folder is removed when the slot ends. The drawn picture is written and
        // decoded in the same format as the committed one, so both sides carry that encoder's
        // loss.
        const QTemporaryDir drawn;
        const QString drawnPath = drawn.filePath(picture.fileName);
        writePicture(drawSamplePicture(picture), picture.format, drawnPath);
        const PictureDifference difference = differenceBetween(committed, QImage(drawnPath));
        QVERIFY2(
            withinTolerance(difference),
            qPrintable(QStringLiteral("mean %1, far %2 %; redraw with the sample_assets target")
                           .arg(difference.meanAbsolute)
                           .arg(difference.farShare * 100)));
    }

    void answersAreWhatTheGeneratorWrites()
    {
        QFile file(kSample.filePath(QStringLiteral("answers.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The answers are compared byte for byte, with none of the tolerance the pictures get.
        QVERIFY2(file.readAll() == sampleAnswers(), "redraw with the sample_assets target");
    }

    void answersArePlaceholdersOfTheirForms()
    {
        QFile file(kSample.filePath(QStringLiteral("answers.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QMap<QString, QStringList> lines = answerLines(file.readAll());
        const QString masterKey = QStringLiteral("мастер-код");
        QStringList keys{masterKey};
        for (int stage = 1; stage <= 20; ++stage) {
            keys.append(QString::number(stage));
        }
        keys.sort();
        QStringList given = lines.keys();
        given.sort();
        // Both lists are sorted, so the keys must be exactly the master key and "1" to "20", in
        // any order, with none missing or extra.
        QCOMPARE(given, keys);

        // The master code, the literal beside it and the twenty stage answers are all values that
        // no placeholder may equal.
        QStringList contest{plain(zeltir::testing::masterCode()), QStringLiteral("k4768q")};
        for (int stage = 1; stage <= 20; ++stage) {
            contest.append(plain(zeltir::testing::answerOf(stage)));
        }
        QStringList stageAnswers;
        for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
            // A key given twice has two values and fails here.
            QCOMPARE(line.value().size(), 1);
            const QString& value = line.value().first();
            QVERIFY2(!contest.contains(value), qPrintable(line.key()));
            if (line.key() != masterKey) {
                // The key comparison above guarantees every key other than the master key is a
                // number from 1 to 20, so toInt() always gives a valid stage.
                QVERIFY2(zeltir::hasAnswerForm(value.toStdString(),
                                               zeltir::answerForm(line.key().toInt())),
                         qPrintable(line.key()));
                stageAnswers.append(value);
            }
        }
        // The master placeholder must be at least 8 UTF-16 units long, and it must differ from
        // every stage placeholder.
        const QString master = lines.value(masterKey).first();
        QVERIFY(master.size() >= 8);
        QVERIFY(!stageAnswers.contains(master));
    }
};

QTEST_MAIN(SampleFolderTest)
#include "SampleFolderTest.moc"

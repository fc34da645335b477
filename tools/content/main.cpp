// Draws every picture of the contest and the application icon from the contest description.
// Usage: content_generator DESCRIPTION FONT_FOLDER OUTPUT_FOLDER

#include "Artwork.h"
#include "Canvas.h"
#include "ContestDescription.h"
#include "ImageFiles.h"
#include "Pictures.h"
#include "Puzzles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <cstdio>

namespace {

using zeltir::windowset::PictureFile;

// The file beside the pictures that names, for each, a digest of the part of the description it
// was drawn from. Unlike the pictures' bytes it does not change with the libraries that draw
// them, so the tests can tell exactly whether the pictures were redrawn after the description
// changed.
const QString kManifest = QStringLiteral("pictures.sha256");

QString nameOf(const PictureFile& file)
{
    return QString::fromLatin1(file.name.data(), qsizetype(file.name.size()));
}

QByteArray manifestLine(const PictureFile& file, const QJsonObject& drawnFrom)
{
    return QCryptographicHash::hash(QJsonDocument(drawnFrom).toJson(QJsonDocument::Compact),
                                    QCryptographicHash::Sha256)
               .toHex() +
           "  " + nameOf(file).toLatin1() + "\n";
}

void writeManifest(const QByteArray& lines, const QDir& output)
{
    QFile file(output.filePath(kManifest));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(lines) != lines.size()) {
        throw ContentError(QStringLiteral("cannot write %1").arg(file.fileName()));
    }
}

// Writes the picture in its file's format under its file's name.
void writePicture(const QImage& picture, const PictureFile& file, const QDir& output)
{
    ::writePicture(picture, file.format, output.filePath(nameOf(file)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: content_generator DESCRIPTION FONT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    // Drawing needs no display; the offscreen platform keeps the tool usable on a headless machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString description = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[3]));
    int stage = 0;
    try {
        loadFonts(QString::fromLocal8Bit(argv[2]));
        const ContestDescription contest = readContestDescription(description);
        if (!output.mkpath(QStringLiteral("."))) {
            throw ContentError(QStringLiteral("cannot create %1").arg(output.path()));
        }
        QByteArray manifest;
        for (const StageContent& content : contest.stages) {
            stage = content.number;
            const PictureFile& file =
                zeltir::windowset::kStagePictures.at(static_cast<std::size_t>(stage - 1));
            writePicture(drawStagePicture(content), file, output);
            manifest += manifestLine(file, {{QStringLiteral("answer"), content.answer},
                                            {QStringLiteral("puzzle"), content.puzzle}});
        }
        stage = 0;
        writePicture(drawTitleArt(contest.title), zeltir::windowset::kTitlePicture, output);
        manifest += manifestLine(zeltir::windowset::kTitlePicture, contest.title);
        writePicture(drawFinishArt(contest.finish), zeltir::windowset::kFinishPicture, output);
        manifest += manifestLine(zeltir::windowset::kFinishPicture, contest.finish);
        const QImage icon = drawIcon();
        for (const PictureFile& file :
             {zeltir::windowset::kIconPicture, zeltir::windowset::kIconResource}) {
            writePicture(icon, file, output);
            manifest += manifestLine(file, {});
        }
        writeManifest(manifest, output);
    } catch (const ContentError& error) {
        if (stage > 0) {
            std::fprintf(stderr, "content_generator: stage %d: %s\n", stage, error.what());
        } else {
            std::fprintf(stderr, "content_generator: %s\n", error.what());
        }
        return 1;
    }
    return 0;
}

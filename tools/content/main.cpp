// Draws every picture of the contest and the application icon from the contest description.
// Usage: content_generator DESCRIPTION FONT_FOLDER OUTPUT_FOLDER

#include "Artwork.h"
#include "Canvas.h"
#include "ContestDescription.h"
#include "ImageFiles.h"
#include "Pictures.h"
#include "Puzzles.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

using zeltir::windowset::PictureFile;
using zeltir::windowset::PictureFormat;

// Writes the picture in its file's format under its file's name.
void writePicture(const QImage& picture, const PictureFile& file, const QDir& output)
{
    const QString path =
        output.filePath(QString::fromLatin1(file.name.data(), qsizetype(file.name.size())));
    switch (file.format) {
    case PictureFormat::Bitmap24:
        writeBmp(picture, path);
        break;
    case PictureFormat::Jpeg:
        writeJpeg(picture, path);
        break;
    case PictureFormat::Png:
        writePng(picture, path);
        break;
    case PictureFormat::Icon:
        writeIco(picture, path);
        break;
    }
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
        for (const StageContent& content : contest.stages) {
            stage = content.number;
            writePicture(drawStagePicture(content),
                         zeltir::windowset::kStagePictures.at(static_cast<std::size_t>(stage - 1)),
                         output);
        }
        stage = 0;
        writePicture(drawTitleArt(contest.title), zeltir::windowset::kTitlePicture, output);
        writePicture(drawFinishArt(contest.finish), zeltir::windowset::kFinishPicture, output);
        const QImage icon = drawIcon();
        writePicture(icon, zeltir::windowset::kIconPicture, output);
        writePicture(icon, zeltir::windowset::kIconResource, output);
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

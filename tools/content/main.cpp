// Draws every picture of the contest and the application icon from the contest description.
// Usage: content_generator DESCRIPTION FONT_FOLDER OUTPUT_FOLDER

#include "Artwork.h"
#include "Canvas.h"
#include "ContestDescription.h"
#include "ImageFiles.h"
#include "Puzzles.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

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
            const QImage picture = drawStagePicture(content);
            if (stage == 1) {
                writeBmp(picture, output.filePath(QStringLiteral("stage01.bmp")));
            } else {
                writeJpeg(picture,
                          output.filePath(
                              QStringLiteral("stage%1.jpg").arg(stage, 2, 10, QLatin1Char('0'))));
            }
        }
        stage = 0;
        writeJpeg(drawTitleArt(contest.title), output.filePath(QStringLiteral("title.jpg")));
        writeJpeg(drawFinishArt(contest.finish), output.filePath(QStringLiteral("finish.jpg")));
        const QImage icon = drawIcon();
        writePng(icon, output.filePath(QStringLiteral("icon.png")));
        writeIco(icon, output.filePath(QStringLiteral("icon.ico")));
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

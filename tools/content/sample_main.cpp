// Draws the organisers' sample folder: its pictures and its answers.txt.
// Usage: sample_generator FONT_FOLDER OUTPUT_FOLDER

#include "Canvas.h"
#include "ContestDescription.h"
#include "ImageFiles.h"
#include "SampleFolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Truncates any earlier answers.txt and writes sampleAnswers() in full. A file that cannot be
// opened, or a write that stores fewer bytes than the text holds, throws ContentError, which main
// reports.
void writeAnswers(const QString& path)
{
    const QByteArray text = sampleAnswers();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        throw ContentError(QStringLiteral("cannot write %1").arg(path));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: sample_generator FONT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    try {
        loadFonts(QString::fromLocal8Bit(argv[1]));
        if (!output.mkpath(QStringLiteral("."))) {
            throw ContentError(QStringLiteral("cannot create %1").arg(output.path()));
        }
        // Each sample picture is written in its own format under its own file name. The first
        // failure throws, which skips the remaining pictures and answers.txt.
        for (const SamplePicture& picture : samplePictures()) {
            writePicture(drawSamplePicture(picture), picture.format,
                         output.filePath(picture.fileName));
        }
        writeAnswers(output.filePath(QStringLiteral("answers.txt")));
    } catch (const ContentError& error) {
        // Content errors end with exit code 1; a wrong argument count ends earlier with 2.
        std::fprintf(stderr, "sample_generator: %s\n", error.what());
        return 1;
    }
    return 0;
}

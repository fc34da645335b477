// Compares the pictures in one folder with those in another: the digests of the description
// parts they were drawn from (pictures.sha256) exactly, and every picture, decoded, within the
// tolerance a library update needs. Prints each picture's difference.
// Usage: compare_pictures COMMITTED_FOLDER DRAWN_FOLDER

#include "PictureDifference.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

// Exits with 2 when the two folders are not given, with 1 when the picture lists differ or any
// check fails, and with 0 otherwise. Checks run in order: the folders' lists of picture names,
// then the manifests, then each picture pair.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare_pictures COMMITTED_FOLDER DRAWN_FOLDER\n");
        return 2;
    }
    QCoreApplication application(argc, argv);
    const QDir committed(QString::fromLocal8Bit(argv[1]));
    const QDir drawn(QString::fromLocal8Bit(argv[2]));
    const QStringList pictures = {"*.jpg", "*.bmp", "*.png", "*.ico"};
    const QStringList names = committed.entryList(pictures, QDir::Files, QDir::Name);
    // Both lists are sorted by name. A missing, extra or renamed picture makes them differ, and
    // the program stops before any picture is decoded.
    if (names != drawn.entryList(pictures, QDir::Files, QDir::Name)) {
        std::fprintf(stderr, "committed pictures: %s\ndrawn pictures: %s\n",
                     qPrintable(names.join(u' ')),
                     qPrintable(drawn.entryList(pictures, QDir::Files, QDir::Name).join(u' ')));
        return 1;
    }
    int failures = 0;
    const auto manifest = [](const QDir& folder) {
        QFile file(folder.filePath(QStringLiteral("pictures.sha256")));
        // A folder with no readable pictures.sha256 gives an empty list rather than an error. The
        // check below turns that into a failure for the committed folder only.
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>{};
    };
    const QList<QByteArray> committedManifest = manifest(committed);
    const QList<QByteArray> drawnManifest = manifest(drawn);
    // A file with one line that ends in '\n' splits into two parts, the last one empty. An absent
    // file, an empty file or a single line without a newline gives fewer than two parts.
    if (committedManifest.size() < 2) {
        std::fprintf(stderr, "%s has no pictures.sha256\n", argv[1]);
        ++failures;
    }
    // Only drawn lines are looked up in the committed manifest, so an extra committed line passes.
    // The empty part after a final newline matches as long as both files end in one.
    for (const QByteArray& line : drawnManifest) {
        if (!committedManifest.contains(line)) {
            // Skips the 64 hex digits of a SHA-256 digest and the two characters after them, which
            // leaves the name written on the line.
            std::printf("drawn from another description: %s\n", line.mid(66).constData());
            ++failures;
        }
    }
    for (const QString& name : names) {
        const PictureDifference difference =
            differenceBetween(QImage(committed.filePath(name)), QImage(drawn.filePath(name)));
        const bool same = withinTolerance(difference);
        // Adds 1 for each picture outside the tolerance, so the count mixes picture failures with
        // manifest failures.
        failures += !same;
        // farShare is a fraction, so 0.0001 prints as 0.0100 %.
        std::printf("%-12s %s mean %.3f, far pixels %.4f %%\n", qPrintable(name),
                    same ? "ok     " : "DIFFERS", difference.meanAbsolute,
                    difference.farShare * 100);
    }
    if (failures > 0) {
        std::fprintf(stderr,
                     "%d differences from what the description draws; redraw the "
                     "pictures with: cmake --build BUILD --target content_assets\n",
                     failures);
        return 1;
    }
    return 0;
}

#pragma once

#include "Pictures.h"

#include <QImage>
#include <QString>

// Writers for the picture files the program embeds. Each gives the same bytes for the same
// image and throws ContentError when the file cannot be written.

// Baseline JPEG at a fixed quality, colour kept at full resolution so small text stays sharp.
void writeJpeg(const QImage& image, const QString& path);
// Uncompressed 24-bit BMP.
void writeBmp(const QImage& image, const QString& path);
// 32-bit RGBA PNG.
void writePng(const QImage& image, const QString& path);
// Windows icon with one 32-bit entry of the image's size (at most 255 × 255).
void writeIco(const QImage& image, const QString& path);
// The writer of the format.
void writePicture(const QImage& image, zeltir::windowset::PictureFormat format,
                  const QString& path);

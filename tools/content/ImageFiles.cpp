/*
 * Turns QImage pictures into file bytes in four formats and writes them to disk, each writer first
 * converting the image to the pixel layout its format stores. BMP and PNG go through Qt's encoders
 * into a memory buffer, and JPEG goes through libjpeg's memory destination with explicit settings.
 * ICO is assembled byte by byte from a little-endian directory, a bitmap header, the pixels and a
 * transparency mask. writePicture picks the writer for a format, and every writer ends in
 * writeBytes, which throws the same ContentError on a failed write.
 */
#include "ImageFiles.h"

#include "ContestDescription.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

constexpr int kJpegQuality = 92;

// Truncate makes a shorter picture leave no tail of an older file; a partial write counts as a
// failure.
void writeBytes(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        throw ContentError(QStringLiteral("cannot write %1").arg(path));
    }
}

QByteArray encodedBy(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        throw ContentError(QStringLiteral("cannot encode a %1 picture").arg(format));
    }
    return bytes;
}

// Writes the value least significant byte first on any host, e.g. append<quint16>(b, 1) adds 0x01
// 0x00.
template <typename T> void append(QByteArray& bytes, T value)
{
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

} // namespace

void writeJpeg(const QImage& image, const QString& path)
{
    // RGB888 gives three bytes per pixel in R, G, B order, matching input_components and JCS_RGB,
    // so Qt's scanlines go straight to libjpeg.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    // libjpeg allocates the output buffer and fills in output and outputSize; the bytes are copied
    // out before std::free releases it.
    jpeg_mem_dest(&info, &output, &outputSize);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults must come before the quality, DCT and sampling settings, since it
    // overwrites all of them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;
    // Factors of 1 on every component turn off the chroma subsampling that the defaults set.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    // Rows go top-down, one per call; const_cast is needed only because JSAMPROW is a non-const
    // pointer type.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(output),
                           static_cast<qsizetype>(outputSize));
    std::free(output);
    writeBytes(bytes, path);
}

void writeBmp(const QImage& image, const QString& path)
{
    writeBytes(encodedBy(image.convertToFormat(QImage::Format_RGB888), "BMP"), path);
}

void writePng(const QImage& image, const QString& path)
{
    writeBytes(encodedBy(image.convertToFormat(QImage::Format_ARGB32), "PNG"), path);
}

void writeIco(const QImage& image, const QString& path)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const auto width = static_cast<quint32>(argb.width());
    const auto height = static_cast<quint32>(argb.height());
    // Each mask row holds one bit per pixel, padded to 4 bytes, e.g. width 48 gives ((48 + 31) /
    // 32) * 4 = 8 bytes.
    const quint32 maskRow = ((width + 31) / 32) * 4;
    // The image data holds the 40-byte info header, 4 bytes per pixel and the mask, e.g. 32 × 32
    // gives 40 + 4096 + 128 = 4264.
    const quint32 dibSize = 40 + width * height * 4 + maskRow * height;

    QByteArray bytes;
    append<quint16>(bytes, 0);
    append<quint16>(bytes, 1); // an icon, not a cursor
    append<quint16>(bytes, 1);
    // The directory entry keeps width and height in one byte each.
    bytes.append(static_cast<char>(width));
    bytes.append(static_cast<char>(height));
    append<quint16>(bytes, 0); // no palette
    append<quint16>(bytes, 1);
    append<quint16>(bytes, 32);
    append<quint32>(bytes, dibSize);
    // The image data starts after the 6-byte directory header and the single 16-byte entry.
    append<quint32>(bytes, 6 + 16);

    // The bitmap is stored bottom-up and counts the transparency mask in its height.
    append<quint32>(bytes, 40);
    append<qint32>(bytes, static_cast<qint32>(width));
    append<qint32>(bytes, static_cast<qint32>(height * 2));
    append<quint16>(bytes, 1);
    append<quint16>(bytes, 32);
    // No compression, then the size of pixels plus mask; the four zeros are the two resolutions
    // and the two palette counts.
    append<quint32>(bytes, 0);
    append<quint32>(bytes, dibSize - 40);
    for (int i = 0; i < 4; ++i) {
        append<quint32>(bytes, 0);
    }
    // A QRgb written little-endian gives the B, G, R, A byte order the bitmap stores.
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            append<quint32>(bytes, row[x]);
        }
    }
    // A set bit marks a fully transparent pixel, leftmost pixel in the high bit, e.g. x = 9 sets
    // 0x40 in byte 1.
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QByteArray mask(static_cast<qsizetype>(maskRow), '\0');
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) == 0) {
                mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
            }
        }
        bytes.append(mask);
    }
    writeBytes(bytes, path);
}

void writePicture(const QImage& image, zeltir::windowset::PictureFormat format, const QString& path)
{
    using zeltir::windowset::PictureFormat;
    switch (format) {
    case PictureFormat::Bitmap24:
        writeBmp(image, path);
        break;
    case PictureFormat::Jpeg:
        writeJpeg(image, path);
        break;
    case PictureFormat::Png:
        writePng(image, path);
        break;
    case PictureFormat::Icon:
        writeIco(image, path);
        break;
    }
}

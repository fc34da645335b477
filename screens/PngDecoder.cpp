/*
 * Decodes PNG bytes with libpng's simplified API. The header gives the size, then the pixels are
 * written straight into a Qt image of that size.
 */
#include "PngDecoder.h"

#include <png.h>

namespace zeltir {

QImage decodePng(const QByteArray& data)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(),
                                          static_cast<std::size_t>(data.size()))) {
        return {};
    }
    // Asks for four bytes per pixel in R, G, B, A order, the byte order of Format_RGBA8888.
    png.format = PNG_FORMAT_RGBA;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
                 QImage::Format_RGBA8888);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(),
                               static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

} // namespace zeltir

// PNG through libpng's simplified reader.
#include "PictureCodec.h"

#include <png.h>

namespace zeltir::pictures {
namespace {

const PictureError kDamaged("файл PNG повреждён или обрезан");

} // namespace

Image decodePng(std::string_view file)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) {
        throw kDamaged;
    }
    // A 16-bit file without a word on its gamma is taken as a viewer takes it (and Windows does),
    // not as linear light. Set after the header is read, which clears the flags.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    try {
        checkPictureSize(png.width, png.height);
    } catch (const PictureError&) {
        png_image_free(&png);
        throw;
    }
    // With its alpha as it is, laid on white by the shared rule rather than libpng's.
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) {
        png_image_free(&png);
        throw kDamaged;
    }
    layOnWhite(image);
    return image;
}

} // namespace zeltir::pictures

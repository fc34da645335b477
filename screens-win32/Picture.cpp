#include "Picture.h"

#include "OwnContent.h"
#include "PictureCodec.h"
#include "ProgramPicture.h"

#include <utility>

namespace zeltir::win32 {
namespace {

// Top row first, as the rows are decoded; null when the bytes are no readable picture of that
// format.
HBITMAP pictureBitmap(std::string_view file, windowset::PictureFormat format)
{
    const int bytes = pictures::bytesPerPixel(pictures::layoutOf(format));
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    std::uint8_t* bits = nullptr;
    try {
        pictures::decodeProgramPicture(file, format, [&](int pictureWidth, int pictureHeight) {
            width = pictureWidth;
            height = pictureHeight;
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = width;
            info.bmiHeader.biHeight = -height; // top row first, as the rows are decoded
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = static_cast<WORD>(bytes * 8);
            info.bmiHeader.biCompression = BI_RGB;
            void* memory = nullptr;
            bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
            bits = static_cast<std::uint8_t*>(memory);
            // Each row takes whole 4-byte words.
            stride =
                (static_cast<std::size_t>(width) * static_cast<std::size_t>(bytes) + 3) / 4 * 4;
            return pictures::PixelRows{bitmap ? bits : nullptr, stride};
        });
    } catch (const pictures::PictureError&) {
        if (bitmap) {
            DeleteObject(bitmap);
        }
        return nullptr;
    }
    // A bitmap's pixels are blue, green, red (and alpha), in that order.
    for (int y = 0; y < height; ++y) {
        std::uint8_t* pixel = bits + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x, pixel += bytes) {
            std::swap(pixel[0], pixel[2]);
        }
    }
    return bitmap;
}

} // namespace

HBITMAP decodePicture(const windowset::PictureFile& picture)
{
    const std::string_view bytes = ownPicture(picture.name);
    return bytes.empty() ? nullptr : pictureBitmap(bytes, picture.format);
}

} // namespace zeltir::win32

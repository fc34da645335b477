#include "PictureCodec.h"

#include "JpegSegments.h"

namespace zeltir::pictures {

namespace {

std::uint32_t bigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const char byte : bytes) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// The size a JPEG's first frame header gives, checked before the platform's codec sees the file:
// some codecs decode a whole picture before they tell its size.
void checkJpegSize(std::string_view file)
{
    forEachJpegSegment(file, [](unsigned char marker, std::string_view body) {
        // Every start-of-frame marker but the three others of its range (DHT, JPG, DAC).
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame && body.size() >= 5) {
            checkPictureSize(bigEndian(body.substr(3, 2)), bigEndian(body.substr(1, 2)));
        }
        return !frame;
    });
}

// A PNG's header chunk comes first: its width and height follow the signature, length and type.
void checkPngSize(std::string_view file)
{
    if (file.size() >= 24 && file.substr(12, 4) == "IHDR") {
        checkPictureSize(bigEndian(file.substr(16, 4)), bigEndian(file.substr(20, 4)));
    }
}

} // namespace

Image decodePicture(std::string_view file)
{
    if (file.starts_with("\xff\xd8\xff")) {
        checkJpegSize(file);
        return decodeJpeg(file);
    }
    if (file.starts_with("\x89PNG\r\n\x1a\n")) {
        checkPngSize(file);
        return decodePng(file);
    }
    if (file.starts_with("BM")) {
        return decodeBmp(file);
    }
    throw PictureError("это не картинка JPEG, PNG или BMP");
}

void checkPictureSize(long long width, long long height)
{
    if (width * height > kLargestPictureMegapixels * 1'000'000) {
        throw PictureError(std::to_string(width) + "×" + std::to_string(height) + " — больше " +
                           std::to_string(kLargestPictureMegapixels) + " мегапикселей: уменьшите");
    }
}

void layOnWhite(Image& rgbaImage)
{
    std::vector<std::uint8_t>& pixels = rgbaImage.rgb;
    const std::size_t count = pixels.size() / 4;
    // Each pixel's three bytes go no further than where its four began.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t opacity = pixels[4 * i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            pixels[3 * i + c] = onWhite(pixels[4 * i + c], opacity);
        }
    }
    pixels.resize(count * 3);
}

} // namespace zeltir::pictures

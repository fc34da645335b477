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

// A PNG's header chunk comes first: its width and height follow the signature, length and type,
// then its bit depth and colour type. A PNG of 16 bits a channel in colour is decoded (by the
// Windows Imaging Component) at 6 or 8 bytes a pixel before it is made 3, so it is let in as
// far as those bytes are no more than a 100-megapixel colour picture's at 4.
void checkPngSize(std::string_view file)
{
    if (file.size() < 26 || file.substr(12, 4) != "IHDR") {
        return;
    }
    const long long width = bigEndian(file.substr(16, 4));
    const long long height = bigEndian(file.substr(20, 4));
    checkPictureSize(width, height);
    const int depth = static_cast<unsigned char>(file[24]);
    const int colourType = static_cast<unsigned char>(file[25]);
    const int channels = colourType == 2 ? 3 : colourType == 6 ? 4 : 0;
    if (depth != 16 || channels == 0) {
        return;
    }
    const long long megapixels = kLargestPictureMegapixels * 4 / (channels * 2);
    if (width * height > megapixels * 1'000'000) {
        throw PictureError(std::to_string(width) + "×" + std::to_string(height) +
                           " в 16 бит на канал — больше " + std::to_string(megapixels) +
                           " мегапикселей для PNG такой глубины: уменьшите её или сохраните в 8 "
                           "бит на канал");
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

// Pictures read in every format the maker takes, fitted to their windows and written back.
#include "ContestFolder.h"
#include "PictureCodec.h"
#include "PictureFit.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using zeltir::maker::FittedPicture;
using zeltir::maker::Image;
using zeltir::maker::Rgb;

constexpr Rgb kBackground{240, 240, 240};
constexpr Rgb kRed{200, 30, 40};

Rgb pixel(const Image& image, int x, int y)
{
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(x)) *
                    3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

bool near(Rgb a, Rgb b, int tolerance)
{
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

Image solid(int width, int height, Rgb colour)
{
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        image.rgb.insert(image.rgb.end(), {colour.red, colour.green, colour.blue});
    }
    return image;
}

TEST(PictureFit, ScalesDownKeepingProportionsNeverUpAndCentresOnTheBackground)
{
    struct Case
    {
        int width, height;      // the source
        int inner, innerHeight; // the picture inside the margins
        bool scaled, padded;
    };
    // Into 768 × 407: wider, taller, both larger, smaller, and exactly the size.
    const Case cases[] = {{1600, 400, 768, 192, true, true},
                          {500, 1000, 204, 407, true, true},
                          {1536, 814, 768, 407, true, false},
                          {100, 50, 100, 50, false, true},
                          {768, 407, 768, 407, false, false}};
    for (const Case& c : cases) {
        const FittedPicture fitted =
            zeltir::maker::fitPicture(solid(c.width, c.height, kRed), 768, 407, kBackground);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(fitted.image.width, 768);
        EXPECT_EQ(fitted.image.height, 407);
        EXPECT_EQ(fitted.innerWidth, c.inner);
        EXPECT_EQ(fitted.innerHeight, c.innerHeight);
        EXPECT_EQ(fitted.scaled, c.scaled);
        EXPECT_EQ(fitted.padded, c.padded);
        const int left = (768 - c.inner) / 2;
        const int top = (407 - c.innerHeight) / 2;
        EXPECT_TRUE(near(pixel(fitted.image, left, top), kRed, 0));
        EXPECT_TRUE(
            near(pixel(fitted.image, left + c.inner - 1, top + c.innerHeight - 1), kRed, 0));
        if (left > 0) {
            EXPECT_TRUE(near(pixel(fitted.image, left - 1, 200), kBackground, 0));
            EXPECT_TRUE(near(pixel(fitted.image, left + c.inner, 200), kBackground, 0));
        }
        if (top > 0) {
            EXPECT_TRUE(near(pixel(fitted.image, 384, top - 1), kBackground, 0));
            EXPECT_TRUE(near(pixel(fitted.image, 384, top + c.innerHeight), kBackground, 0));
        }
    }
}

TEST(PictureFit, ShrinkingAveragesEverySourcePixel)
{
    // Black and white columns, one pixel each, halved: grey, not one of the two.
    Image stripes{1536, 814, {}};
    for (int y = 0; y < stripes.height; ++y) {
        for (int x = 0; x < stripes.width; ++x) {
            const std::uint8_t value = x % 2 == 0 ? 0 : 255;
            stripes.rgb.insert(stripes.rgb.end(), {value, value, value});
        }
    }
    const FittedPicture fitted = zeltir::maker::fitPicture(stripes, 768, 407, kBackground);
    for (int x : {0, 1, 383, 767}) {
        EXPECT_TRUE(near(pixel(fitted.image, x, 100), {128, 128, 128}, 1)) << x;
    }
}

TEST(Bmp, WrittenFileIsA24BitBottomUpBmpThatReadsBack)
{
    // An odd width, so every row carries padding.
    const Image picture = zeltir::testing::plainPicture(7, 5, kRed);
    const std::string file = zeltir::maker::encodeBmp(picture);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(file[28]), 24);
    EXPECT_EQ(file.size(), 54u + 24u * 5u);
    const Image read = zeltir::maker::decodePicture(file);
    EXPECT_EQ(read.width, 7);
    EXPECT_EQ(read.height, 5);
    EXPECT_EQ(read.rgb, picture.rgb);
}

// A 2 × 2 BMP of the given bits a pixel: palette (blue, green, red, unused) then rows.
std::string handMadeBmp(int bits, int height, const std::string& palette, const std::string& rows)
{
    std::string file = "BM";
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    const auto pixelsAt = static_cast<std::uint32_t>(54 + palette.size());
    put(pixelsAt + static_cast<std::uint32_t>(rows.size()), 4);
    put(0, 4);
    put(pixelsAt, 4);
    put(40, 4);
    put(2, 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(bits), 2);
    put(0, 4);
    put(static_cast<std::uint32_t>(rows.size()), 4);
    put(0, 4);
    put(0, 4);
    put(static_cast<std::uint32_t>(palette.size() / 4), 4);
    put(0, 4);
    return file + palette + rows;
}

TEST(Bmp, PaletteAndTopDownFilesRead)
{
    const std::string palette("\x00\x00\xff\x00\xff\x00\x00\x00", 8); // red, blue
    // 8 bits, bottom-up: the last row first.
    const Image eight = zeltir::maker::decodeBmp(
        handMadeBmp(8, 2, palette, std::string("\x01\x00\x00\x00\x00\x01\x00\x00", 8)));
    EXPECT_TRUE(near(pixel(eight, 0, 0), {255, 0, 0}, 0));
    EXPECT_TRUE(near(pixel(eight, 1, 0), {0, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(eight, 0, 1), {0, 0, 255}, 0));
    // 1 bit, top-down (a negative height).
    const Image one = zeltir::maker::decodeBmp(
        handMadeBmp(1, -2, palette, std::string("\x80\x00\x00\x00\x40\x00\x00\x00", 8)));
    EXPECT_TRUE(near(pixel(one, 0, 0), {0, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(one, 1, 0), {255, 0, 0}, 0));
    EXPECT_TRUE(near(pixel(one, 1, 1), {0, 0, 255}, 0));
}

TEST(PictureCodec, JpegAndPngRead)
{
    const Image picture = zeltir::testing::plainPicture(64, 48, kRed);
    const std::string jpeg = zeltir::maker::encodeJpeg(picture, 90);
    EXPECT_EQ(jpeg.substr(0, 3), "\xff\xd8\xff");
    const Image read = zeltir::maker::decodePicture(jpeg);
    EXPECT_EQ(read.width, 64);
    EXPECT_EQ(read.height, 48);
    EXPECT_TRUE(near(pixel(read, 5, 5), kRed, 6));

    std::ifstream icon(std::string(ZELTIR_ASSETS_DIR) + "/icon.png", std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(icon), std::istreambuf_iterator<char>()};
    const Image fromPng = zeltir::maker::decodePicture(png);
    EXPECT_EQ(fromPng.width, 32);
    EXPECT_EQ(fromPng.height, 32);
    // Its transparent corner comes out white.
    EXPECT_TRUE(near(pixel(fromPng, 0, 0), {255, 255, 255}, 0));
}

TEST(PictureCodec, UnreadableFilesSayWhy)
{
    const std::string jpeg =
        zeltir::maker::encodeJpeg(zeltir::testing::plainPicture(64, 48, kRed), 90);
    const std::string bmp = zeltir::maker::encodeBmp(zeltir::testing::plainPicture(64, 48, kRed));
    const std::pair<std::string, std::string> cases[] = {
        {"GIF89a....", "это не картинка JPEG, PNG или BMP"},
        {jpeg.substr(0, 200), "файл JPEG повреждён или обрезан"},
        {jpeg.substr(0, jpeg.size() / 2), "файл JPEG повреждён или обрезан"},
        {std::string("\x89PNG\r\n\x1a\n", 8) + "nothing", "файл PNG повреждён или обрезан"},
        {bmp.substr(0, 300), "файл BMP повреждён или обрезан"},
        {bmp.substr(0, 30) + std::string(4, '\x01') + bmp.substr(34),
         "такой BMP не читается: сохраните картинку как JPEG, PNG или несжатый BMP"},
    };
    for (const auto& [file, reason] : cases) {
        try {
            zeltir::maker::decodePicture(file);
            ADD_FAILURE() << reason;
        } catch (const zeltir::maker::PictureError& error) {
            EXPECT_EQ(std::string(error.what()), reason);
        }
    }
}

} // namespace

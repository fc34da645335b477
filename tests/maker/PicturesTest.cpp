// Pictures read in every format the maker takes, fitted to their windows and written back.
#include "ContestFolder.h"
#include "ContestPictures.h"
#include "JpegSegments.h"
#include "PictureCodec.h"
#include "PictureFit.h"

#include <gtest/gtest.h>

namespace {

using zeltir::maker::FittedPicture;
using zeltir::pictures::Image;
using zeltir::pictures::Rgb;

constexpr Rgb kBackground{240, 240, 240};
constexpr Rgb kRed{200, 30, 40};

// Pixels are three bytes each, row by row: x 2, y 1 of a 768-wide image starts at (1 × 768 + 2) ×
// 3 = 2310.
Rgb pixel(const Image& image, int x, int y)
{
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(x)) *
                    3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

// Each channel's difference must be within the tolerance, so 0 asks for equality.
bool near(Rgb a, Rgb b, int tolerance)
{
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

// Fills the picture with width × height copies of the colour's three bytes.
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
    // The expected sizes keep proportions. 1600 × 400 scaled by 768/1600 becomes 768 × 192, and
    // 500 × 1000 scaled by 407/1000 gives 203.5, rounded to 204 × 407. 1536 × 814 halves exactly,
    // and 100 × 50 stays as it is because nothing is enlarged.
    for (const Case& c : cases) {
        const FittedPicture fitted =
            zeltir::maker::fitPicture(solid(c.width, c.height, kRed), {}, {768, 407});
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(fitted.image.width, 768);
        EXPECT_EQ(fitted.image.height, 407);
        EXPECT_EQ(fitted.place.width, c.inner);
        EXPECT_EQ(fitted.place.height, c.innerHeight);
        EXPECT_EQ(fitted.scaled(), c.scaled);
        EXPECT_EQ(fitted.padded(), c.padded);
        // The inner picture is centred, with any odd spare pixel on the right or bottom: 768 - 204
        // gives left 282, and 407 - 192 gives top 107.
        const int left = (768 - c.inner) / 2;
        const int top = (407 - c.innerHeight) / 2;
        EXPECT_TRUE(near(pixel(fitted.image, left, top), kRed, 0));
        EXPECT_TRUE(
            near(pixel(fitted.image, left + c.inner - 1, top + c.innerHeight - 1), kRed, 0));
        // Row 200 and column 384 lie inside the inner picture in every case, so the pixels just
        // beyond each edge must be background wherever there is a margin.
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

TEST(PictureFit, TurnsFirstThenFitsAndSaysWhatItDid)
{
    using zeltir::pictures::Orientation;
    struct Case
    {
        Orientation orientation;
        int width, height; // as stored
        int inner, innerHeight;
        std::string note;
    };
    const Case cases[] = {
        {{1, false},
         400,
         1000,
         768,
         307,
         "повёрнута по метке EXIF на 90° по часовой стрелке, уменьшена с 1000×400 до 768×307 и "
         "дополнена полями цвета окна до 768×407"},
        {{0, true}, 768, 407, 768, 407, "отражена слева направо по метке EXIF"},
        {{3, true},
         407,
         768,
         768,
         407,
         "повёрнута по метке EXIF на 90° против часовой стрелки и отражена слева направо"},
        {{2, false},
         100,
         50,
         100,
         50,
         "повёрнута по метке EXIF на 180° и дополнена полями цвета окна до 768×407"},
        {{}, 768, 407, 768, 407, ""},
    };
    // Orientation's first field counts clockwise quarter turns and its second flips left to right.
    // Turning comes before fitting, so a stored 400 × 1000 becomes 1000 × 400 and then 768 × 307.
    for (const Case& c : cases) {
        const FittedPicture fitted =
            zeltir::maker::fitPicture(solid(c.width, c.height, kRed), c.orientation, {768, 407});
        SCOPED_TRACE(c.note);
        EXPECT_EQ(fitted.place.width, c.inner);
        EXPECT_EQ(fitted.place.height, c.innerHeight);
        // The centre at 384, 203 lies inside every inner picture.
        EXPECT_TRUE(near(pixel(fitted.image, 384, 203), kRed, 0));
        // The note names the turn, flip, shrink and padding in that order, leaves out whatever was
        // not done, and is empty when nothing was done.
        EXPECT_EQ(zeltir::maker::describeFit(fitted), c.note);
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
    // Halving pairs each black column with a white one, so every output pixel averages about
    // 127.5, and a tolerance of 1 accepts 127 to 129.
    const FittedPicture fitted = zeltir::maker::fitPicture(stripes, {}, {768, 407});
    // Checks columns at both edges and in the middle.
    for (int x : {0, 1, 383, 767}) {
        EXPECT_TRUE(near(pixel(fitted.image, x, 100), {128, 128, 128}, 1)) << x;
    }
}

TEST(Bmp, WrittenFileIsA24BitBottomUpBmpThatReadsBack)
{
    // An odd width, so every row carries padding.
    const Image picture = zeltir::testing::plainPicture(7, 5, kRed);
    const std::string file = zeltir::pictures::encodeBmp(picture);
    EXPECT_EQ(file.substr(0, 2), "BM");
    // Byte 28 is the bits-per-pixel field, after 14 file-header bytes and then the info header's
    // size, width, height and planes.
    EXPECT_EQ(static_cast<unsigned char>(file[28]), 24);
    // 14 and 40 header bytes, then five rows of 7 × 3 = 21 bytes, each padded to 24.
    EXPECT_EQ(file.size(), 54u + 24u * 5u);
    const Image read = zeltir::pictures::decodePicture(file);
    EXPECT_EQ(read.width, 7);
    EXPECT_EQ(read.height, 5);
    // BMP is lossless, so the bytes must match exactly.
    EXPECT_EQ(read.rgb, picture.rgb);
}

// A picture with every kind of detail: gradients both ways, a sharp edge and a fine texture.
Image detailed(int width, int height)
{
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red rises left to right and blue top to bottom. Green is a 40 to 62 texture on the
            // left half and a flat 220 on the right, which makes the edge at width / 2.
            const auto texture = static_cast<std::uint8_t>((x * 7 + y * 13) % 23);
            image.rgb.insert(image.rgb.end(),
                             {static_cast<std::uint8_t>(x * 255 / width),
                              static_cast<std::uint8_t>(x < width / 2 ? 40 + texture : 220),
                              static_cast<std::uint8_t>(y * 255 / height)});
        }
    }
    return image;
}

TEST(Jpeg, WrittenFileHoldsOnlyThePictureAndReadsBackClose)
{
    const Image picture = detailed(61, 45); // neither side a whole number of blocks
    const std::string file = zeltir::pictures::encodeJpeg(picture, 90);
    std::vector<int> markers;
    zeltir::pictures::forEachJpegSegment(file, [&markers](unsigned char marker, std::string_view) {
        markers.push_back(marker);
        return true;
    });
    // Quantisation, frame and Huffman tables before the data: no APP or comment segment.
    EXPECT_EQ(markers, (std::vector<int>{0xdb, 0xc0, 0xc4}));
    // The file ends in the end-of-image marker.
    EXPECT_TRUE(file.ends_with("\xff\xd9"));
    const Image read = zeltir::pictures::decodePicture(file);
    ASSERT_EQ(read.width, picture.width);
    ASSERT_EQ(read.height, picture.height);
    long total = 0;
    for (std::size_t i = 0; i < read.rgb.size(); ++i) {
        total += std::abs(read.rgb[i] - picture.rgb[i]);
    }
    // The mean absolute difference over all channel bytes must stay under 3.
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(read.rgb.size()), 3.0);

    // The same bytes on both platforms, whose decoders may differ but whose writer is this one:
    // a digest (FNV-1a) of the file, the same under Wine as on Linux.
    std::uint64_t digest = 14695981039346656037ull;
    for (const char byte : file) {
        // FNV-1a XORs each byte in and then multiplies by the 64-bit prime, starting from the
        // offset basis above.
        digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    // Pins the exact bytes, so any change in the writer's output changes this number.
    EXPECT_EQ(digest, 6935188400096159881u);

    // Its codes dealt in another order: other bytes, the very same pixels.
    const std::string reordered = zeltir::pictures::encodeJpeg(picture, 90, 7);
    EXPECT_NE(reordered, file);
    // Compared with the first file's decoded pixels rather than the source, so equality means the
    // reordering changed no pixel value.
    EXPECT_EQ(zeltir::pictures::decodePicture(reordered).rgb, read.rgb);
}

TEST(Jpeg, TextStandingInAWrittenPictureByChanceIsWrittenOut)
{
    const Image picture = detailed(96, 64);
    const std::string first =
        zeltir::maker::encodeForProgram(picture, zeltir::windowset::PictureFormat::Jpeg, {});
    // Bytes of its Huffman tables and of its data, as if an answer were spelt there.
    const std::size_t tables = first.find("\xff\xc4") + 30;
    // first.size() - 40 takes four bytes from 40 before the end, within the coded data ahead of
    // the end marker.
    const std::vector<std::string> secrets = {first.substr(tables, 4),
                                              first.substr(first.size() - 40, 4)};
    // The same picture is written again with those byte strings given as secrets.
    const std::string written =
        zeltir::maker::encodeForProgram(picture, zeltir::windowset::PictureFormat::Jpeg, secrets);
    for (const std::string& secret : secrets) {
        // None of the secrets may appear anywhere in the new file.
        EXPECT_EQ(written.find(secret), std::string::npos);
    }
    // The new file must still decode to a picture of the same width.
    EXPECT_EQ(zeltir::pictures::decodePicture(written).width, picture.width);
}

} // namespace

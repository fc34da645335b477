/*
 * Checks that decodeProgramPicture yields the same pixels as decodePicture for each content
 * picture and the icon, and that it refuses bytes that are no picture of the format the table
 * gives. The decoder is handed a callback which, once told the width and height, returns the rows
 * to fill. The decoded helper answers it with a buffer whose rows carry kRowPadding extra bytes
 * set to 0xab, so any write past a row's pixels shows. Pixels are compared after being laid on
 * white with onWhite; three-byte layouts count as fully opaque.
 */
#include "ProgramPicture.h"

#include "ContentPictures.h"
#include "PictureCodec.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace zeltir::pictures {
namespace {

using windowset::PictureFile;
using windowset::PictureFormat;

// Reads the whole asset file as bytes. A file that cannot be opened records a non-fatal failure
// naming it and gives back an empty string, so the caller goes on and fails later on the bytes.
std::string assetFile(std::string_view name)
{
    std::ifstream file(std::string(ZELTIR_ASSETS_DIR "/") + std::string(name), std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Decoded into rows a few bytes longer than the pixels, as a window layer's bitmap may have them.
struct Decoded
{
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    std::vector<std::uint8_t> bytes;
};

// Extra bytes at the end of each row; for a 10-pixel-wide RGB picture the stride is 10 * 3 + 5 =
// 35.
constexpr std::size_t kRowPadding = 5;

Decoded decoded(std::string_view file, PictureFormat format)
{
    // Bytes per pixel come from the format's layout, 3 or 4, so the stride matches what the
    // decoder writes.
    const std::size_t pixelBytes = static_cast<std::size_t>(bytesPerPixel(layoutOf(format)));
    Decoded out;
    // The callback runs before any pixel is written: it sizes the buffer from the reported
    // dimensions and returns where row 0 starts and how far apart the rows are.
    decodeProgramPicture(file, format, [&out, pixelBytes](int width, int height) {
        out.width = width;
        out.height = height;
        out.stride = static_cast<std::size_t>(width) * pixelBytes + kRowPadding;
        // 0xab marks bytes not yet written; the padding check below expects every padding byte to
        // still hold it.
        out.bytes.assign(out.stride * static_cast<std::size_t>(height), 0xab);
        return PixelRows{out.bytes.data(), out.stride};
    });
    return out;
}

// The program shows each picture as the maker, which made it and wrote the preview, reads it:
// the same pixels, on each platform, whatever the rows' padding. The icon keeps its alpha.
TEST(ProgramPicture, EachPictureTheProgramShowsIsWhatTheMakerReads)
{
    // The content pictures plus the icon, which is the one expected to carry alpha.
    std::vector<PictureFile> files(kContentPictureFiles.begin(), kContentPictureFiles.end());
    files.push_back(windowset::kIconPicture);
    for (const PictureFile& file : files) {
        SCOPED_TRACE(file.name);
        const std::string bytes = assetFile(file.name);
        const Decoded shown = decoded(bytes, file.format);
        const Image read = decodePicture(bytes);
        ASSERT_EQ(shown.width, file.width);
        ASSERT_EQ(shown.height, file.height);
        ASSERT_EQ(read.width, file.width);
        ASSERT_EQ(read.height, file.height);
        // Rgba pictures are 4 bytes per pixel in the shown buffer; all others are 3.
        const bool alpha = layoutOf(file.format) == PixelLayout::Rgba;
        bool seeThrough = false;
        for (int y = 0; y < shown.height; ++y) {
            const std::uint8_t* row =
                shown.bytes.data() + static_cast<std::size_t>(y) * shown.stride;
            for (int x = 0; x < shown.width; ++x) {
                const std::uint8_t* pixel = row + x * (alpha ? 4 : 3);
                const std::uint8_t* expected =
                    read.rgb.data() + (static_cast<std::size_t>(y) * read.width + x) * 3;
                // Three-byte layouts have no alpha byte and count as opaque, so onWhite should
                // leave their channels unchanged.
                const unsigned opacity = alpha ? pixel[3] : 255;
                seeThrough = seeThrough || opacity < 255;
                for (int c = 0; c < 3; ++c) {
                    // Each channel is laid on white at the pixel's opacity before it is compared,
                    // so a see-through icon pixel must match what the reference shows on white.
                    ASSERT_EQ(onWhite(pixel[c], opacity), expected[c])
                        << "at " << x << ", " << y << " channel " << c;
                }
            }
            // Nothing is written past a row's pixels.
            ASSERT_TRUE(std::all_of(row + shown.width * (alpha ? 4 : 3), row + shown.stride,
                                    [](std::uint8_t byte) { return byte == 0xab; }));
        }
        // An Rgba picture must have at least one pixel below full opacity, and a picture without
        // alpha never does.
        EXPECT_EQ(seeThrough, alpha);
    }
}

// The window table's format decides, not the file's first bytes; a file cut short is no picture.
TEST(ProgramPicture, BytesThatAreNoPictureOfTheTablesFormatAreRefused)
{
    // The first stage picture is used as the bitmap and the second as the JPEG, as the case names
    // below assume.
    const std::string bitmap = assetFile(windowset::kStagePictures[0].name);
    const std::string jpeg = assetFile(windowset::kStagePictures[1].name);
    const std::string png = assetFile(windowset::kIconPicture.name);
    const struct
    {
        const char* what;
        std::string file;
        PictureFormat format;
    } cases[] = {
        {"a bitmap taken for a JPEG", bitmap, PictureFormat::Jpeg},
        {"a JPEG taken for a bitmap", jpeg, PictureFormat::Bitmap24},
        {"a PNG taken for a JPEG", png, PictureFormat::Jpeg},
        {"a JPEG taken for a PNG", jpeg, PictureFormat::Png},
        {"a bitmap cut in half", bitmap.substr(0, bitmap.size() / 2), PictureFormat::Bitmap24},
        {"a JPEG cut in half", jpeg.substr(0, jpeg.size() / 2), PictureFormat::Jpeg},
        {"a PNG cut in half", png.substr(0, png.size() / 2), PictureFormat::Png},
        {"a JPEG's first 40 bytes", jpeg.substr(0, 40), PictureFormat::Jpeg},
        {"nothing", "", PictureFormat::Jpeg},
        {"an ICO, which only a Windows resource carries", assetFile(windowset::kIconResource.name),
         PictureFormat::Icon},
    };
    // Every case, including the empty input and a file cut short, must throw PictureError from the
    // decoder rather than give back a picture.
    for (const auto& c : cases) {
        EXPECT_THROW(decoded(c.file, c.format), PictureError) << c.what;
    }
}

} // namespace
} // namespace zeltir::pictures

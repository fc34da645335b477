// Every picture and the icon have the format and pixel size the windows are laid out for.

#include "Pictures.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace zeltir::windowset {

// Names the picture in test output.
void PrintTo(const PictureFile& picture, std::ostream* out)
{
    *out << picture.name;
}

} // namespace zeltir::windowset

namespace {

using zeltir::windowset::PictureFile;
using zeltir::windowset::PictureFormat;

// Every stage picture plus the title, finish, icon picture and icon resource, each becoming one
// test case.
std::vector<PictureFile> allPictures()
{
    using namespace zeltir::windowset;
    std::vector<PictureFile> pictures(kStagePictures.begin(), kStagePictures.end());
    pictures.insert(pictures.end(), {kTitlePicture, kFinishPicture, kIconPicture, kIconResource});
    return pictures;
}

using Bytes = std::vector<std::uint8_t>;

// A missing file gives a stream that never opened and so yields no bytes, which the size check in
// the test catches.
Bytes readAsset(std::string_view name)
{
    std::ifstream file(std::string(ZELTIR_ASSETS_DIR) + "/" + std::string(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads size bytes least significant first: 28 00 00 00 at offset 14 gives 40.
unsigned little(const Bytes& bytes, std::size_t at, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

// Reads size bytes most significant first: FF D8 gives 0xffd8.
unsigned big(const Bytes& bytes, std::size_t at, int size)
{
    unsigned value = 0;
    for (int i = 0; i < size; ++i) {
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

// The defaults make a header that no parser filled fail on format, width and height alike.
struct Header
{
    bool formatMatches = false;
    unsigned width = 0;
    unsigned height = 0;
};

Header bmpHeader(const Bytes& b)
{
    // BITMAPINFOHEADER: 24 bits a pixel, uncompressed, stored bottom-up.
    const bool ok = b.at(0) == 'B' && b.at(1) == 'M' && little(b, 14, 4) == 40 &&
                    little(b, 28, 2) == 24 && little(b, 30, 4) == 0;
    // Width is at offset 18 and height at 22, both read unsigned.
    return {ok, little(b, 18, 4), little(b, 22, 4)};
}

Header jpegHeader(const Bytes& b)
{
    if (big(b, 0, 2) != 0xffd8) {
        return {};
    }
    // Walk the marker segments to the frame header; only SOF0 is a baseline frame.
    for (std::size_t at = 2; at + 9 < b.size();) {
        // Markers ffc0 to ffcf are frame headers, except ffc4, ffc8 and ffcc, which the condition
        // skips.
        const unsigned marker = big(b, at, 2);
        if (marker >= 0xffc0 && marker <= 0xffcf && marker != 0xffc4 && marker != 0xffc8 &&
            marker != 0xffcc) {
            // The precision byte must be 8. Height sits at +5 and width at +7, so the width is
            // read second but returned first.
            return {marker == 0xffc0 && b.at(at + 4) == 8, big(b, at + 7, 2), big(b, at + 5, 2)};
        }
        // Steps over the marker's 2 bytes plus the segment length, which counts its own 2 bytes.
        at += 2 + big(b, at + 2, 2);
    }
    return {};
}

Header pngHeader(const Bytes& b)
{
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The IHDR chunk type sits at offset 12, the width at 16 and the height at 20.
    const bool ok = std::equal(signature.begin(), signature.end(), b.begin()) &&
                    big(b, 12, 4) == big(Bytes{'I', 'H', 'D', 'R'}, 0, 4) && b.at(24) == 8 &&
                    b.at(25) == 6; // 8 bits a channel, RGBA
    return {ok, big(b, 16, 4), big(b, 20, 4)};
}

Header icoHeader(const Bytes& b)
{
    // One entry whose bitmap has 32 bits a pixel and counts its mask in its height.
    const std::size_t bitmap = little(b, 18, 4);
    const bool ok = little(b, 0, 2) == 0 && little(b, 2, 2) == 1 && little(b, 4, 2) >= 1 &&
                    little(b, 12, 2) == 32 && little(b, bitmap, 4) == 40 &&
                    little(b, bitmap + 8, 4) == 2 * 32 && little(b, bitmap + 14, 2) == 32;
    // Width and height bytes of 0 mean 256. The bitmap checks above accept only a 32-pixel icon,
    // whose bitmap height is 2 × 32 = 64.
    return {ok, b.at(6) == 0 ? 256u : b.at(6), b.at(7) == 0 ? 256u : b.at(7)};
}

class AssetFile : public testing::TestWithParam<PictureFile>
{
};

TEST_P(AssetFile, HasItsFormatAndPixelSize)
{
    const PictureFile& asset = GetParam();
    const Bytes bytes = readAsset(asset.name);
    // ASSERT ends the test here, so the parsers never see an empty or very short file; bytes.at
    // still throws on any read past the end.
    ASSERT_GT(bytes.size(), 64u) << "missing or truncated";
    Header header;
    // The switch has no default, so a format it does not handle leaves the header default and
    // fails the test.
    switch (asset.format) {
    case PictureFormat::Bitmap24:
        header = bmpHeader(bytes);
        break;
    case PictureFormat::Jpeg:
        header = jpegHeader(bytes);
        break;
    case PictureFormat::Png:
        header = pngHeader(bytes);
        break;
    case PictureFormat::Icon:
        header = icoHeader(bytes);
        break;
    }
    EXPECT_TRUE(header.formatMatches);
    EXPECT_EQ(header.width, static_cast<unsigned>(asset.width));
    EXPECT_EQ(header.height, static_cast<unsigned>(asset.height));
}

INSTANTIATE_TEST_SUITE_P(Assets, AssetFile, testing::ValuesIn(allPictures()),
                         [](const testing::TestParamInfo<PictureFile>& info) {
                             // Test names may hold only letters, digits and underscores, so each
                             // '.' in the file name becomes '_'.
                             std::string name(info.param.name);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace

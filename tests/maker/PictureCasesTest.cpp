// One table of picture files, run against this platform's decoders: the Linux build's (libjpeg,
// libpng) and the Windows build's (the Windows Imaging Component) under Wine, with the shared BMP
// and EXIF code. Both must give each file the same verdict: its size and colours, or the same
// refusal; and the maker, reading it from its file as it fits it, the same as from its bytes.
#include "ContestFolder.h"
#include "Orientation.h"
#include "PictureCodec.h"
#include "PictureFiles.h"
#include "PictureFit.h"
#include "TempFolder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using zeltir::pictures::Image;
using zeltir::pictures::Rgb;
using zeltir::testing::BmpLayout;
using zeltir::testing::handMadeBmp;
using zeltir::testing::handMadePng;

// The test colours. kWhite is what transparent pixels are expected to read as in the alpha cases.
constexpr Rgb kRed{200, 30, 40};
constexpr Rgb kBlue{30, 60, 200};
constexpr Rgb kGreen{40, 170, 60};
constexpr Rgb kPale{250, 250, 250};
constexpr Rgb kWhite{255, 255, 255};
// kRed half covered, on white.
constexpr Rgb kHalfRed{227, 142, 147};

// A pixel expected in the picture as seen, after any turn from its orientation tag.
struct Sample
{
    int x;
    int y;
    Rgb colour;
};

struct PictureCase
{
    std::string what;
    std::string file;
    std::string refusal; // empty for a file that reads
    int width = 0;       // as seen, turned upright
    int height = 0;
    std::vector<Sample> samples = {};
    // The most any channel may differ from the expected colour. It is 0 for lossless files, up to
    // 12 for JPEG, and 2 for half alpha, where 200 over white at 128/255 gives about 227.4.
    int tolerance = 0;
};

// Each value is kept as one byte; callers pass values from 0 to 255.
std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (const int value : values) {
        text.push_back(static_cast<char>(value));
    }
    return text;
}

std::string committed(const std::string& name)
{
    // A file that cannot be opened gives an empty string.
    std::ifstream file(std::string(ZELTIR_PICTURE_CASES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// 64 × 32 in four colours, red, blue / green, pale, so that every turn and mirror shows; each
// quarter a whole number of JPEG blocks.
Image quarters()
{
    Image image{64, 32, {}};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The top 16 rows are red and blue, and the bottom 16 are green and pale. The split is
            // at x 32, so each quarter is 32×16, a whole number of 8×8 blocks.
            const Rgb c = y < 16 ? (x < 32 ? kRed : kBlue) : (x < 32 ? kGreen : kPale);
            // Stored row by row, with three bytes per pixel in red, green, blue order.
            image.rgb.insert(image.rgb.end(), {c.red, c.green, c.blue});
        }
    }
    return image;
}

// The four quarters' middles of a picture seen at width × height, top left first.
std::vector<Sample> quartersSeen(int width, int height, std::array<Rgb, 4> colours)
{
    // For 64×32 these are (16,8), (48,8), (16,24) and (48,24).
    return {{width / 4, height / 4, colours[0]},
            {width * 3 / 4, height / 4, colours[1]},
            {width / 4, height * 3 / 4, colours[2]},
            {width * 3 / 4, height * 3 / 4, colours[3]}};
}

std::vector<Sample> everywhere(int width, int height, Rgb colour)
{
    // The two opposite corners, enough for a picture of one colour.
    return {{0, 0, colour}, {width - 1, height - 1, colour}};
}

// The colours seen in each quarter of quarters() for each value of the orientation tag.
constexpr std::array<std::array<Rgb, 4>, 8> kSeen = {{{kRed, kBlue, kGreen, kPale},
                                                      {kBlue, kRed, kPale, kGreen},
                                                      {kPale, kGreen, kBlue, kRed},
                                                      {kGreen, kPale, kRed, kBlue},
                                                      {kRed, kGreen, kBlue, kPale},
                                                      {kGreen, kRed, kPale, kBlue},
                                                      {kPale, kBlue, kGreen, kRed},
                                                      {kBlue, kPale, kRed, kGreen}}};

// quarters() turned by each value of the tag, as `turned` stores it.
std::vector<PictureCase> turnedCases(const std::string& format,
                                     const std::function<std::string(int, bool)>& turned,
                                     int tolerance)
{
    std::vector<PictureCase> cases;
    for (int tag = 1; tag <= 8; ++tag) {
        // Tags 5 to 8 turn the picture on its side, so the seen width and height swap.
        const bool sideways = tag >= 5;
        const int width = sideways ? 32 : 64;
        const int height = sideways ? 64 : 32;
        // Even tags are written big-endian and odd ones little-endian, so both EXIF byte orders
        // are covered.
        cases.push_back({format + ", EXIF orientation " + std::to_string(tag),
                         turned(tag, tag % 2 == 0), "", width, height,
                         quartersSeen(width, height, kSeen[static_cast<std::size_t>(tag - 1)]),
                         tolerance});
    }
    return cases;
}

std::vector<PictureCase> jpegCases()
{
    // Quality 95. It is still lossy, which is why the JPEG cases allow a tolerance of 12.
    const std::string jpeg = zeltir::pictures::encodeJpeg(quarters(), 95);
    const auto turned = [&jpeg](int tag, bool bigEndian) {
        return zeltir::testing::withExifOrientation(jpeg, tag, bigEndian);
    };
    const auto& seen = kSeen;
    // The first directory's offset, just after the TIFF header's start, made far too large.
    std::string brokenExif = turned(6, false);
    brokenExif.replace(16, 4, bytes({0xff, 0xff, 0xff, 0x7f}));
    // A tag out of range and an EXIF block that cannot be followed are both read as upright, not
    // refused. 12032×9024 is about 108.6 million pixels, over the 100-megapixel limit.
    std::vector<PictureCase> cases = {
        {"JPEG, colour", jpeg, "", 64, 32, quartersSeen(64, 32, seen[0]), 12},
        {"JPEG, grey", committed("grey.jpg"), "", 16, 16, everywhere(16, 16, {90, 90, 90}), 3},
        {"JPEG, CMYK", committed("cmyk.jpg"), "", 16, 16, everywhere(16, 16, kRed), 4},
        {"JPEG, YCCK", committed("ycck.jpg"), "", 16, 16, everywhere(16, 16, kRed), 6},
        {"JPEG, progressive", committed("progressive.jpg"), "", 16, 16, everywhere(16, 16, kRed),
         8},
        {"EXIF orientation out of range", turned(9, false), "", 64, 32,
         quartersSeen(64, 32, seen[0]), 12},
        {"EXIF block pointing past its end", brokenExif, "", 64, 32, quartersSeen(64, 32, seen[0]),
         12},
        {"JPEG, cut short", jpeg.substr(0, jpeg.size() / 2), "файл JPEG повреждён или обрезан"},
        {"JPEG, only its headers", jpeg.substr(0, 200), "файл JPEG повреждён или обрезан"},
        {"JPEG of a 108-megapixel phone", zeltir::testing::withJpegSize(jpeg, 12032, 9024),
         "12032×9024 — больше 100 мегапикселей: уменьшите"},
        {"JPEG of a 200-megapixel phone", zeltir::testing::withJpegSize(jpeg, 16320, 12240),
         "16320×12240 — больше 100 мегапикселей: уменьшите"},
    };
    const std::vector<PictureCase> turnedJpegs = turnedCases("JPEG", turned, 12);
    cases.insert(cases.end(), turnedJpegs.begin(), turnedJpegs.end());
    return cases;
}

std::vector<PictureCase> pngCases()
{
    // Two pixels, red then blue, as RGB bytes.
    const std::string rgb = bytes({200, 30, 40, 30, 60, 200});
    // Colour type 2 is truecolour in PNG, at 8 bits per channel.
    const std::string plain = handMadePng(2, 1, 2, 8, rgb);
    std::string damaged = plain;
    damaged[damaged.size() - 20] ^= 0x55; // inside the pixel data: its check fails
    // A PNG's header saying the size given, its pixels those of a small picture.
    const auto withSize = [](int width, int height, int colourType, int depth) {
        // Only types 2 and 6 are passed here, and type 6 adds an alpha channel.
        const int channels = colourType == 6 ? 4 : 3;
        // A 1×1 picture with one zero pixel, for example 3 bytes for 8-bit RGB or 8 bytes for
        // 16-bit RGBA.
        std::string file =
            handMadePng(1, 1, colourType, depth,
                        std::string(static_cast<std::size_t>(channels * depth / 8), '\0'));
        // IHDR's width and height, then its check again.
        const std::string size =
            bytes({width >> 24, (width >> 16) & 0xff, (width >> 8) & 0xff, width & 0xff,
                   height >> 24, (height >> 16) & 0xff, (height >> 8) & 0xff, height & 0xff});
        // In a PNG, the 8-byte signature, 4-byte length and 4-byte "IHDR" come first, so the width
        // and height sit at bytes 16 to 23.
        file.replace(16, 8, size);
        // The chunk's CRC covers its type and its 13 data bytes: 17 bytes from offset 12. It is
        // stored right after them, at 29.
        const std::uint32_t crc = zeltir::testing::crc32(file.substr(12, 17));
        file.replace(29, 4,
                     bytes({static_cast<int>(crc >> 24), static_cast<int>((crc >> 16) & 0xff),
                            static_cast<int>((crc >> 8) & 0xff), static_cast<int>(crc & 0xff)}));
        return file;
    };
    const Image picture = quarters();
    const std::string pixels(picture.rgb.begin(), picture.rgb.end());
    // The turned PNGs are lossless, so their tolerance is 0. The two empty arguments mean no
    // palette and no transparency.
    std::vector<PictureCase> cases = turnedCases(
        "PNG",
        [&pixels](int tag, bool bigEndian) {
            return handMadePng(64, 32, 2, 8, pixels, {}, {},
                               zeltir::testing::exifOrientationBlock(tag, bigEndian));
        },
        0);
    // Worked values: the 1-bit byte 0x0f gives four black pixels, then four white. Palette index 1
    // is fully transparent and reads as white. 11544×8658 is 99.9 megapixels, under 100 but over
    // the lower limit for 16-bit PNGs with alpha.
    const std::vector<PictureCase> more = {
        {"PNG, 8-bit colour", plain, "", 2, 1, {{0, 0, kRed}, {1, 0, kBlue}}},
        {"PNG, 16-bit colour",
         handMadePng(1, 1, 2, 16, bytes({200, 200, 30, 30, 40, 40})),
         "",
         1,
         1,
         {{0, 0, kRed}}},
        {"PNG, grey", handMadePng(1, 1, 0, 8, bytes({90})), "", 1, 1, {{0, 0, {90, 90, 90}}}},
        {"PNG, 1-bit grey",
         handMadePng(8, 1, 0, 1, bytes({0x0f})),
         "",
         8,
         1,
         {{0, 0, {0, 0, 0}}, {7, 0, kWhite}}},
        {"PNG, palette with a transparent colour",
         handMadePng(2, 1, 3, 8, bytes({0, 1}), bytes({200, 30, 40, 30, 60, 200}), bytes({255, 0})),
         "",
         2,
         1,
         {{0, 0, kRed}, {1, 0, kWhite}}},
        {"PNG, colour and alpha",
         handMadePng(3, 1, 6, 8, bytes({200, 30, 40, 255, 200, 30, 40, 0, 200, 30, 40, 128})),
         "",
         3,
         1,
         {{0, 0, kRed}, {1, 0, kWhite}, {2, 0, kHalfRed}},
         2},
        {"PNG, grey and alpha",
         handMadePng(2, 1, 4, 8, bytes({90, 255, 90, 0})),
         "",
         2,
         1,
         {{0, 0, {90, 90, 90}}, {1, 0, kWhite}}},
        {"PNG, damaged", damaged, "файл PNG повреждён или обрезан"},
        {"PNG, cut short", plain.substr(0, 40), "файл PNG повреждён или обрезан"},
        {"PNG of a 108-megapixel phone", withSize(12032, 9024, 2, 8),
         "12032×9024 — больше 100 мегапикселей: уменьшите"},
        {"PNG, 16-bit colour and alpha of 99.9 megapixels", withSize(11544, 8658, 6, 16),
         "11544×8658 в 16 бит на канал — больше 50 мегапикселей для PNG такой глубины: уменьшите "
         "её или сохраните в 8 бит на канал"},
        {"PNG, 16-bit colour of 70 megapixels", withSize(10000, 7000, 2, 16),
         "10000×7000 в 16 бит на канал — больше 66 мегапикселей для PNG такой глубины: уменьшите "
         "её или сохраните в 8 бит на канал"},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

std::vector<PictureCase> bmpCases()
{
    // BMP palette entries are blue, green, red, then an unused byte.
    const std::string palette = bytes({40, 30, 200, 0, 200, 60, 30, 0}); // red, blue
    const std::string red24 = bytes({40, 30, 200});
    // Red as a 32-bit pixel; only the fourth byte varies.
    const auto red32 = [](int fourth) { return bytes({40, 30, 200, fourth}); };
    const auto notRead = [](const std::string& what) {
        return what + ": сохраните картинку как JPEG, PNG или 24-битный BMP";
    };
    const std::string damaged = "файл BMP повреждён или обрезан";
    // The layout fields, as the cases use them: width, height (negative for top-down), bits per
    // pixel, compression, header size, masks, palette, and rows.
    const std::string plain = handMadeBmp({3, 1, 24, 0, 40, {}, "", {red24 + red24 + red24}});
    // For example, the 1-bit rows 0x40 and 0x80 give palette indices 0,1 and 1,0: red then blue,
    // then blue then red.
    return {
        {"BMP, 1 bit, top-down",
         handMadeBmp({2, -2, 1, 0, 40, {}, palette, {bytes({0x40}), bytes({0x80})}}),
         "",
         2,
         2,
         {{0, 0, kRed}, {1, 0, kBlue}, {0, 1, kBlue}, {1, 1, kRed}}},
        {"BMP, 4 bits",
         handMadeBmp({2, 1, 4, 0, 40, {}, palette, {bytes({0x10})}}),
         "",
         2,
         1,
         {{0, 0, kBlue}, {1, 0, kRed}}},
        {"BMP, 8 bits, bottom-up",
         handMadeBmp({2, 2, 8, 0, 40, {}, palette, {bytes({1, 0}), bytes({0, 1})}}),
         "",
         2,
         2,
         {{0, 0, kBlue}, {1, 0, kRed}, {0, 1, kRed}, {1, 1, kBlue}}},
        {"BMP, 24 bits", plain, "", 3, 1, everywhere(3, 1, kRed)},
        {"BMP, 32 bits, fourth byte unused",
         handMadeBmp({2, 1, 32, 0, 40, {}, "", {red32(0) + red32(0)}}), "", 2, 1,
         everywhere(2, 1, kRed)},
        {"BMP, 32 bits with alpha",
         handMadeBmp({3, 1, 32, 0, 40, {}, "", {red32(255) + red32(0) + red32(128)}}),
         "",
         3,
         1,
         {{0, 0, kRed}, {1, 0, kWhite}, {2, 0, kHalfRed}},
         2},
        {"BMP, 32 bits, version 5 header with an alpha mask",
         handMadeBmp(
             {2, 1, 32, 3, 124, {0xff0000, 0xff00, 0xff, 0xff000000}, "", {red32(255) + red32(0)}}),
         "",
         2,
         1,
         {{0, 0, kRed}, {1, 0, kWhite}}},
        {"BMP, 32 bits, masks without alpha",
         handMadeBmp({2, 1, 32, 3, 40, {0xff0000, 0xff00, 0xff}, "", {red32(255) + red32(0)}}), "",
         2, 1, everywhere(2, 1, kRed)},
        {"BMP, 32 bits, masks in another order",
         handMadeBmp({2, 1, 32, 3, 40, {0xff, 0xff00, 0xff0000}, "", {red32(0) + red32(0)}}),
         notRead("в этом BMP цвета точки лежат в необычном порядке")},
        {"BMP, run-length compressed", handMadeBmp({2, 1, 8, 1, 40, {}, palette, {bytes({0, 1})}}),
         notRead("это сжатый BMP (RLE)")},
        {"BMP, 16 bits", handMadeBmp({2, 1, 16, 0, 40, {}, "", {bytes({0, 0, 0, 0})}}),
         notRead("это BMP в 16 бит на точку, а читаются BMP в 1, 4, 8, 24 и 32 бита")},
        {"BMP, 16 bits with masks",
         handMadeBmp({2, 1, 16, 3, 40, {0xf800, 0x7e0, 0x1f}, "", {bytes({0, 0, 0, 0})}}),
         notRead("это BMP в 16 бит на точку, а читаются BMP в 1, 4, 8, 24 и 32 бита")},
        {"BMP, cut short", plain.substr(0, plain.size() - 2), damaged},
        {"BMP, a colour not in its palette",
         handMadeBmp({2, 1, 8, 0, 40, {}, palette, {bytes({0, 7})}}), damaged},
        {"BMP, headers of 100 megapixels and no pixels",
         handMadeBmp({10000, 10000, 24, 0, 40, {}, "", {}}), damaged},
        {"BMP of a 108-megapixel phone", handMadeBmp({12032, 9024, 24, 0, 40, {}, "", {}}),
         "12032×9024 — больше 100 мегапикселей: уменьшите"},
    };
}

// True when every channel is within tolerance; the subtraction is done in int, so it cannot wrap.
bool near(Rgb a, Rgb b, int tolerance)
{
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

std::string text(Rgb c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

// The refusal, or the fitted pixels, of a fit that throws PictureError for a file it refuses.
std::string fitOutcome(const std::function<zeltir::maker::FittedPicture()>& fit)
{
    try {
        // Pixels and refusals both become one string, so the two routes are compared in a single
        // check.
        const Image fitted = fit().image;
        return std::string(fitted.rgb.begin(), fitted.rgb.end());
    } catch (const zeltir::pictures::PictureError& error) {
        return std::string("refused: ") + error.what();
    }
}

// The maker's own reading of the file (its first bytes, then a PNG from the file and any other
// from its bytes, fitted as it is decoded) agrees with the picture decoded whole and fitted: in a
// box that shrinks most of the cases and one that takes them as they are.
void expectTheMakersReadingAgrees(const PictureCase& c)
{
    // The maker reads from a path, so the case's bytes are written to a file first.
    const zeltir::testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "picture";
    std::ofstream(file, std::ios::binary)
        .write(c.file.data(), static_cast<std::streamsize>(c.file.size()));
    // 5×3 shrinks nearly every case, while 80×80 takes most of them as they are.
    for (const zeltir::windowset::Size box : {zeltir::windowset::Size{5, 3}, {80, 80}}) {
        // The reference route: decode the whole file, turn it by its stored tag, then fit it.
        const std::string whole = fitOutcome([&] {
            return zeltir::maker::fitPicture(zeltir::pictures::decodePicture(c.file),
                                             zeltir::pictures::storedOrientation(c.file), box);
        });
        EXPECT_EQ(fitOutcome([&] { return zeltir::maker::fitPictureFile(file, box); }), whole)
            << "in a box of " << box.width << "×" << box.height;
    }
}

void expectVerdict(const PictureCase& c)
{
    SCOPED_TRACE(c.what);
    // Checked first, so a disagreement is reported even when the verdict below also fails.
    expectTheMakersReadingAgrees(c);
    try {
        const Image seen = zeltir::pictures::oriented(zeltir::pictures::decodePicture(c.file),
                                                      zeltir::pictures::storedOrientation(c.file));
        // A case that should be refused but decodes stops here.
        ASSERT_EQ(c.refusal, "");
        ASSERT_EQ(seen.width, c.width);
        ASSERT_EQ(seen.height, c.height);
        for (const Sample& sample : c.samples) {
            // Computed in size_t so the offset cannot overflow for large pictures.
            const auto at =
                (static_cast<std::size_t>(sample.y) * static_cast<std::size_t>(seen.width) +
                 static_cast<std::size_t>(sample.x)) *
                3;
            const Rgb got{seen.rgb[at], seen.rgb[at + 1], seen.rgb[at + 2]};
            EXPECT_TRUE(near(got, sample.colour, c.tolerance))
                << "at " << sample.x << "," << sample.y << ": " << text(got) << ", not "
                << text(sample.colour);
        }
    } catch (const zeltir::pictures::PictureError& error) {
        // Only PictureError is caught. A case that should read but is refused fails here, with its
        // refusal shown.
        EXPECT_EQ(std::string(error.what()), c.refusal);
    }
}

TEST(PictureCases, JpegFilesOfEveryKindAndOrientation)
{
    for (const PictureCase& c : jpegCases()) {
        expectVerdict(c);
    }
}

TEST(PictureCases, PngFilesOfEveryColourTypeAndDepth)
{
    for (const PictureCase& c : pngCases()) {
        expectVerdict(c);
    }
}

TEST(PictureCases, BmpFilesOfEveryLayout)
{
    for (const PictureCase& c : bmpCases()) {
        expectVerdict(c);
    }
}

TEST(PictureCases, FilesThatAreNoPicture)
{
    const std::string notAPicture = "это не картинка JPEG, PNG или BMP";
    // A GIF header, an empty file, and the three bytes that begin a JPEG. The last is taken as a
    // JPEG and refused as damaged, not as an unknown format.
    for (const PictureCase& c :
         {PictureCase{"GIF", "GIF89a....", notAPicture}, PictureCase{"empty", "", notAPicture},
          PictureCase{"only a JPEG's first bytes", "\xff\xd8\xff",
                      "файл JPEG повреждён или обрезан"}}) {
        expectVerdict(c);
    }
}

} // namespace

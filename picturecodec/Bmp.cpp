// BMP files, read and written by the same code on every platform.
#include "PictureCodec.h"
#include "PixelRows.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace zeltir::pictures {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0; // BI_RGB
constexpr std::uint32_t kBitFields = 3;    // BI_BITFIELDS, as 32-bit files often say

// Reads `bytes` bytes at `at` as a little-endian number, from the last byte down: bytes 34 12 give
// 0x1234. The caller must have checked that the file is long enough.
std::uint32_t little(std::string_view file, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(file[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Appends the value's low `bytes` bytes, least significant first.
void putLittle(std::string& file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        file.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// Each row is padded to a multiple of four bytes: width 5 at 24 bits is 120 bits, which rounds up
// to 128 bits, or 16 bytes.
std::size_t rowBytes(int width, int bitsPerPixel)
{
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

const PictureError kDamaged("файл BMP повреждён или обрезан");

// The masks of a BI_BITFIELDS file: after a 40-byte header, or inside a longer one.
constexpr std::size_t kMasksAt = kFileHeaderSize + kInfoHeaderSize;
constexpr std::size_t kAlphaMaskEnd = kMasksAt + 16;

// Only the layout every program writes, blue, green, red and alpha bytes in turn, is read.
bool hasPlainMasks(std::string_view file, std::size_t headerSize)
{
    // A header of 56 bytes or more holds the alpha mask as well; a 40-byte header is followed by
    // only three masks.
    const bool alphaMask = headerSize + kFileHeaderSize >= kAlphaMaskEnd;
    // A file too short to hold the masks is refused, so no mask is read past its end.
    if (file.size() < (alphaMask ? kAlphaMaskEnd : kMasksAt + 12)) {
        return false;
    }
    // Red in the third byte, green in the second and blue in the first; the alpha mask may be
    // absent (0) or name the top byte.
    return little(file, kMasksAt, 4) == 0x00ff0000 && little(file, kMasksAt + 4, 4) == 0x0000ff00 &&
           little(file, kMasksAt + 8, 4) == 0x000000ff &&
           (!alphaMask || little(file, kMasksAt + 12, 4) == 0 ||
            little(file, kMasksAt + 12, 4) == 0xff000000);
}

// A 32-bit pixel's fourth byte is alpha unless masks are given without one: files written with
// BI_RGB keep it there too, as a PNG does.
bool carriesAlpha(std::string_view file, std::uint32_t compression, std::size_t headerSize)
{
    // With BI_RGB the fourth byte is taken as alpha, and anyAlpha later decides whether it holds
    // anything.
    if (compression == kUncompressed) {
        return true;
    }
    // The mask read stays inside the file because unreadLayout has already passed hasPlainMasks,
    // which checked the size.
    return headerSize + kFileHeaderSize >= kAlphaMaskEnd &&
           little(file, kMasksAt + 12, 4) == 0xff000000;
}

// A file whose fourth bytes are all zero left them unused: read as opaque, not as invisible.
bool anyAlpha(std::string_view pixels)
{
    // Starts at 3, the fourth byte of the first pixel, and steps one 4-byte pixel at a time.
    for (std::size_t at = 3; at < pixels.size(); at += 4) {
        if (pixels[at] != 0) {
            return true;
        }
    }
    return false;
}

// What of a file's layout the reader does not take, named for the one who saves it again; nothing
// when it takes it.
std::optional<std::string> unreadLayout(std::string_view file, std::size_t headerSize, int bits,
                                        std::uint32_t compression)
{
    std::string what;
    if (headerSize < kInfoHeaderSize) {
        what = "это BMP старого вида (OS/2)";
    } else if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
        what = "это BMP в " + std::to_string(bits) +
               " бит на точку, а читаются BMP в 1, 4, 8, 24 и 32 бита";
    } else if (compression == 1 || compression == 2) {
        what = "это сжатый BMP (RLE)";
    } else if (compression != kUncompressed && compression != kBitFields) {
        what = "это сжатый BMP (способ " + std::to_string(compression) + ")";
    } else if (compression == kBitFields && (bits != 32 || !hasPlainMasks(file, headerSize))) {
        what = "в этом BMP цвета точки лежат в необычном порядке";
    } else {
        return std::nullopt;
    }
    return what + ": сохраните картинку как JPEG, PNG или 24-битный BMP";
}

} // namespace

void decodeBmpRows(std::string_view file, RowSink& sink)
{
    // Both headers, 54 bytes, must be present before any field below is read.
    if (file.size() < kFileHeaderSize + kInfoHeaderSize) {
        throw kDamaged;
    }
    // Fields at fixed offsets: pixel data at 10, header size at 14, width at 18, signed height at
    // 22, bits at 28, compression at 30, palette colours at 46.
    const std::size_t pixelsAt = little(file, 10, 4);
    const std::size_t headerSize = little(file, 14, 4);
    const auto width = static_cast<std::int32_t>(little(file, 18, 4));
    const auto signedHeight = static_cast<std::int32_t>(little(file, 22, 4));
    const int bits = static_cast<int>(little(file, 28, 2));
    const std::uint32_t compression = little(file, 30, 4);
    std::size_t colours = little(file, 46, 4);
    if (std::optional<std::string> why = unreadLayout(file, headerSize, bits, compression)) {
        throw PictureError(*why);
    }
    // A positive height means rows are stored bottom-up, a negative one top-down; widening to long
    // long lets even the most negative int32 be negated.
    const bool bottomUp = signedHeight > 0;
    const long long height = bottomUp ? signedHeight : -static_cast<long long>(signedHeight);
    if (width <= 0 || height <= 0) {
        throw kDamaged;
    }
    checkPictureSize(width, height);
    const std::size_t stride = rowBytes(width, bits);
    // Dividing instead of multiplying stride by height cannot overflow: 1000 bytes of pixels with
    // stride 16 hold 62 rows.
    if (pixelsAt > file.size() ||
        (file.size() - pixelsAt) / stride < static_cast<std::size_t>(height)) {
        throw kDamaged;
    }
    const std::size_t paletteAt = kFileHeaderSize + headerSize;
    // A palette count of zero means the full 2^bits entries, for example 256 at 8 bits.
    if (bits <= 8 && colours == 0) {
        colours = std::size_t{1} << bits;
    }
    // The palette must end before the pixel data begins.
    if (bits <= 8 && paletteAt + 4 * colours > pixelsAt) {
        throw kDamaged;
    }
    // Only a 32-bit file whose fourth byte is alpha and is non-zero somewhere gets blended; any
    // other file is read as opaque.
    const bool alpha = bits == 32 && carriesAlpha(file, compression, headerSize) &&
                       anyAlpha(file.substr(pixelsAt, stride * static_cast<std::size_t>(height)));

    // The sink's refusal to size the picture is reported as a lack of memory.
    if (!sink.begin(width, static_cast<int>(height))) {
        throw PictureError("картинке не хватает памяти");
    }
    // Stored blue, green, red, and in a 32-bit pixel alpha or an unused byte.
    const std::size_t pixelBytes = static_cast<std::size_t>(bits / 8);
    for (long long y = 0; y < height; ++y) {
        const std::size_t row =
            pixelsAt + stride * static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
        std::uint8_t* out = sink.row(static_cast<int>(y));
        // For 24-bit and opaque 32-bit files the bytes are copied with blue and red swapped,
        // skipping the blend.
        if (bits >= 24 && !alpha) {
            // Opaque: the colours as they are, which is most of the files there are.
            const auto* in = reinterpret_cast<const unsigned char*>(file.data()) + row;
            for (int x = 0; x < width; ++x, in += pixelBytes, out += 3) {
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
            }
            sink.written(static_cast<int>(y));
            continue;
        }
        for (int x = 0; x < width; ++x) {
            std::size_t at = 0;
            if (bits <= 8) {
                const std::size_t bit =
                    static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
                const auto byte = static_cast<unsigned char>(file[row + bit / 8]);
                // Indices are packed from the high bits down: at 4 bits, pixel 1 has bit offset 4,
                // so the shift is 0 and the mask 0xf keeps the low nibble; at 1 bit, pixel 0
                // shifts by 7.
                const std::size_t index =
                    (byte >> (8 - bits - static_cast<int>(bit % 8))) & ((1u << bits) - 1);
                // An index past the palette's end would read outside it, so the file is refused as
                // damaged.
                if (index >= colours) {
                    throw kDamaged;
                }
                // Palette entries are four bytes, blue, green, red and one spare byte.
                at = paletteAt + 4 * index;
            } else {
                at = row + static_cast<std::size_t>(x) * pixelBytes;
            }
            // Palette files never have alpha set, so their spare byte is ignored and their pixels
            // stay fully opaque.
            const unsigned opacity = alpha ? static_cast<unsigned char>(file[at + 3]) : 255u;
            for (const std::size_t channel : {2, 1, 0}) {
                *out++ = onWhite(static_cast<unsigned char>(file[at + channel]), opacity);
            }
        }
        sink.written(static_cast<int>(y));
    }
}

void decodeBmpRows(std::string_view file, const RowsFor& rowsFor)
{
    RowsInPlace rows(rowsFor);
    decodeBmpRows(file, rows);
}

std::string encodeBmp(const Image& image)
{
    // Ties the header size written here to kBmpHeaderSize, which is declared elsewhere.
    static_assert(kFileHeaderSize + kInfoHeaderSize == kBmpHeaderSize);
    const std::size_t stride = rowBytes(image.width, 24);
    const std::size_t pixelBytes = stride * static_cast<std::size_t>(image.height);
    std::string file;
    file.reserve(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    file += "BM";
    // The total file size: both headers plus the padded rows.
    putLittle(file, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + pixelBytes), 4);
    putLittle(file, 0, 4);
    // Pixels start straight after the 54 header bytes, since no palette is written.
    putLittle(file, kFileHeaderSize + kInfoHeaderSize, 4);
    putLittle(file, kInfoHeaderSize, 4);
    putLittle(file, static_cast<std::uint32_t>(image.width), 4);
    putLittle(file, static_cast<std::uint32_t>(image.height), 4); // bottom-up
    putLittle(file, 1, 2);                                        // planes
    putLittle(file, 24, 2);
    putLittle(file, kUncompressed, 4);
    putLittle(file, static_cast<std::uint32_t>(pixelBytes), 4);
    putLittle(file, 3780, 4); // 96 dpi, in pixels a metre
    putLittle(file, 3780, 4);
    // No palette colours, and none marked important.
    putLittle(file, 0, 4);
    putLittle(file, 0, 4);
    const std::size_t width = static_cast<std::size_t>(image.width);
    // Rows are written from the last image row up, matching the positive height written above.
    for (int y = image.height - 1; y >= 0; --y) {
        const std::uint8_t* pixel = image.rgb.data() + static_cast<std::size_t>(y) * width * 3;
        for (std::size_t x = 0; x < width; ++x, pixel += 3) {
            // Written as blue, green, red, the reverse of the image's order.
            file.push_back(static_cast<char>(pixel[2]));
            file.push_back(static_cast<char>(pixel[1]));
            file.push_back(static_cast<char>(pixel[0]));
        }
        // Pads to the stride: width 5 gives 15 pixel bytes and one zero byte, making 16.
        file.append(stride - width * 3, '\0');
    }
    return file;
}

} // namespace zeltir::pictures

/*
 * Writes PNG and BMP files byte by byte and patches a JPEG's frame size, for the picture tests. A
 * PNG is the signature followed by chunks. chunk frames each one with its length and the crc32 of
 * its type and data. The filtered rows go through stored into a single IDAT chunk. A BMP's info
 * header, masks, palette and padded rows are assembled first, so the file header's offsets can be
 * taken from their sizes.
 */
#include "PictureFiles.h"

#include <algorithm>

namespace zeltir::testing {
namespace {

std::string bigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>((value >> 16) & 0xff),
            static_cast<char>((value >> 8) & 0xff), static_cast<char>(value & 0xff)};
}

// Low byte first, dropping bytes beyond the count: littleEndian(0x1234, 2) is 34 12.
std::string littleEndian(std::uint32_t value, int bytes)
{
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
    return text;
}

// The length counts only the data, while the CRC covers the type and the data but not the length.
std::string chunk(const std::string& type, const std::string& data)
{
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
           bigEndian(crc32(type + data));
}

// zlib's stream of stored deflate blocks, with its Adler-32 check.
std::string stored(const std::string& data)
{
    std::string stream("\x78\x01", 2);
    std::size_t at = 0;
    // A do-while, so that empty data still gives one final empty block.
    do {
        // A stored block holds at most 65535 bytes, so 70000 bytes become blocks of 65535 and
        // 4465.
        const std::size_t length = std::min<std::size_t>(data.size() - at, 65535);
        const bool last = at + length == data.size();
        // The low bit of this byte marks the final block, and LEN and its complement NLEN follow,
        // little-endian.
        stream.push_back(last ? '\x01' : '\x00');
        stream += littleEndian(static_cast<std::uint32_t>(length), 2) +
                  littleEndian(static_cast<std::uint32_t>(~length & 0xffff), 2) +
                  data.substr(at, length);
        at += length;
    } while (at < data.size());
    // Adler-32 is taken over the uncompressed data, and empty data gives 1.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char c : data) {
        a = (a + static_cast<unsigned char>(c)) % 65521;
        b = (b + a) % 65521;
    }
    return stream + bigEndian(b << 16 | a);
}

} // namespace

std::uint32_t crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xffffffff;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // 0u - (crc & 1) is all ones only when the low bit is set, so the polynomial is XORed
            // in only then.
            crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
        }
    }
    return ~crc;
}

std::string handMadePng(int width, int height, int colourType, int depth, const std::string& rows,
                        const std::string& palette, const std::string& transparency,
                        const std::string& exif)
{
    // Rows are split evenly by height, and the max guards against a zero height. For example, 12
    // bytes at height 2 give two 6-byte rows, each led by a zero filter byte.
    const std::size_t rowBytes = rows.size() / static_cast<std::size_t>(std::max(height, 1));
    std::string filtered;
    for (std::size_t at = 0; at < rows.size(); at += rowBytes) {
        filtered += '\0' + rows.substr(at, rowBytes);
    }
    std::string file("\x89PNG\r\n\x1a\n", 8);
    file +=
        chunk("IHDR", bigEndian(static_cast<std::uint32_t>(width)) +
                          bigEndian(static_cast<std::uint32_t>(height)) + static_cast<char>(depth) +
                          static_cast<char>(colourType) + std::string(3, '\0'));
    if (!exif.empty()) {
        file += chunk("eXIf", exif);
    }
    if (!palette.empty()) {
        file += chunk("PLTE", palette);
    }
    if (!transparency.empty()) {
        file += chunk("tRNS", transparency);
    }
    return file + chunk("IDAT", stored(filtered)) + chunk("IEND", "");
}

std::string handMadeBmp(const BmpLayout& layout)
{
    std::string header =
        littleEndian(layout.headerSize, 4) +
        littleEndian(static_cast<std::uint32_t>(layout.width), 4) +
        littleEndian(static_cast<std::uint32_t>(layout.height), 4) + littleEndian(1, 2) +
        littleEndian(static_cast<std::uint32_t>(layout.bits), 2) +
        littleEndian(layout.compression, 4) + littleEndian(0, 4) + littleEndian(3780, 4) +
        littleEndian(3780, 4) +
        littleEndian(static_cast<std::uint32_t>(layout.palette.size() / 4), 4) + littleEndian(0, 4);
    std::string masks;
    for (const std::uint32_t mask : layout.masks) {
        masks += littleEndian(mask, 4);
    }
    // A larger header holds the masks inside it, padded or cut to headerSize - 40 bytes, so 108
    // takes three masks plus 56 zeros. With a 40-byte header the masks follow the header instead.
    if (layout.headerSize > 40) {
        masks.resize(layout.headerSize - 40, '\0');
        header += masks;
        masks.clear();
    }
    std::string pixels;
    const auto append = [&pixels](const std::string& row) {
        // Pads each row to a multiple of four bytes: a 21-byte row gets 3 zeros.
        pixels += row + std::string((4 - row.size() % 4) % 4, '\0');
    };
    // A positive height is stored bottom-up, so the top-first rows go in reverse.
    if (layout.height > 0) {
        std::for_each(layout.rows.rbegin(), layout.rows.rend(), append);
    } else {
        std::for_each(layout.rows.begin(), layout.rows.end(), append);
    }
    // For example, 14 file-header bytes, a 40-byte header and a 1024-byte palette put the pixels
    // at 1078.
    const auto pixelsAt =
        static_cast<std::uint32_t>(14 + header.size() + masks.size() + layout.palette.size());
    return "BM" + littleEndian(pixelsAt + static_cast<std::uint32_t>(pixels.size()), 4) +
           littleEndian(0, 4) + littleEndian(pixelsAt, 4) + header + masks + layout.palette +
           pixels;
}

std::string withJpegSize(std::string jpeg, int width, int height)
{
    // Segment by segment to the first start of frame, baseline or progressive: its length, the
    // sample precision, then the height and the width.
    std::size_t at = 2;
    // The bound keeps at + 8 in range, and if no frame header is found the bytes return unchanged.
    while (at + 9 < jpeg.size()) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (marker >= 0xc0 && marker <= 0xc2) {
            jpeg[at + 5] = static_cast<char>(height >> 8);
            jpeg[at + 6] = static_cast<char>(height & 0xff);
            jpeg[at + 7] = static_cast<char>(width >> 8);
            jpeg[at + 8] = static_cast<char>(width & 0xff);
            break;
        }
        // Skips the marker pair and the segment, whose big-endian length counts itself.
        at += 2 + (static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2])) << 8 |
                   static_cast<unsigned char>(jpeg[at + 3]));
    }
    return jpeg;
}

} // namespace zeltir::testing

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Picture files made by hand, byte by byte, so that both platforms' decoders get the very same
// bytes: every PNG colour type and depth, every BMP layout, and headers that claim any size.
namespace zeltir::testing {

// A PNG of the given colour type (0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA) and bit
// depth; rows are the pixels' bytes, the filter byte left out; the palette and transparency
// chunks are written when given. Its pixel data is deflated in stored blocks.
std::string handMadePng(int width, int height, int colourType, int depth, const std::string& rows,
                        const std::string& palette = {}, const std::string& transparency = {},
                        const std::string& exif = {});

// A BMP: a 14-byte file header, an info header of headerSize bytes (40, or 56, 108 or 124 with
// the masks inside), the masks after a 40-byte one when masks are given, the palette and the
// rows, each row's pixel bytes padded here to four bytes. A negative height is stored top-down.
struct BmpLayout
{
    int width;
    int height;
    int bits;
    std::uint32_t compression = 0;
    std::uint32_t headerSize = 40;
    std::vector<std::uint32_t> masks; // red, green, blue and perhaps alpha
    std::string palette;              // blue, green, red, unused for each colour
    std::vector<std::string> rows;    // top row first
};
std::string handMadeBmp(const BmpLayout& layout);

// The JPEG with its frame header saying width × height.
std::string withJpegSize(std::string jpeg, int width, int height);

// The CRC-32 PNG chunks end with.
std::uint32_t crc32(const std::string& bytes);

} // namespace zeltir::testing

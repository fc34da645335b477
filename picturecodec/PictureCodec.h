#pragma once

#include "Image.h"
#include "PixelRows.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zeltir::pictures {

// Why a picture file could not be read, in Russian.
class PictureError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// A JPEG, PNG or BMP file, told by its first bytes, whatever its name says, as stored: an EXIF
// orientation is read apart (Orientation.h). Transparent parts come out on white (onWhite).
// Throws PictureError.
Image decodePicture(std::string_view file);
// The same picture given to the sink row by row as it is decoded, each row 8-bit red, green and
// blue laid on white, so that no copy of it is held whole beside the codec's own.
void decodePicture(std::string_view file, RowSink& sink);
// Whether the file's first bytes are a PNG's.
bool isPng(std::string_view start);
// A PNG decoded as decodePicture decodes it (the checks of its header apart: checkPictureHeader),
// read from its file as it is decoded: a PNG's file may be as large as its pixels.
void decodePngFile(const std::filesystem::path& file, RowSink& sink);

// The shared BMP code: 1, 4, 8, 24 and 32 bits a pixel, uncompressed; a 24-bit file out.
Image decodeBmp(std::string_view file);
std::string encodeBmp(const Image& image);
// The headers of a file encodeBmp writes: its rows, bottom-up, start after them.
inline constexpr std::size_t kBmpHeaderSize = 54;

// A baseline JPEG of the picture, the same bytes on every platform, holding nothing but the
// picture: its quantisation tables (the standard's, scaled to the quality as libjpeg scales them),
// Huffman tables made for it, and its data. Symbols of one code length take their codes in the
// order of their values, or, for another symbolOrder, in an order drawn from it: the same
// picture at the same size in other bytes.
std::string encodeJpeg(const Image& image, int quality, unsigned symbolOrder = 0);

// The largest picture read, the same for every format and platform: decoded whole, as a codec may
// decode it, it takes 3 or 4 bytes a pixel, 400 MB at most at the limit (bench/README.md has the
// peak). A larger one is refused from its header, before any pixel is decoded; so is a PNG of 16
// bits a channel in colour of more than 66 (without alpha) or 50 (with alpha) megapixels, which
// Windows decodes whole at twice the bytes.
inline constexpr long long kLargestPictureMegapixels = 100;

// Throws PictureError naming the size and the limit when width × height is over it.
void checkPictureSize(long long width, long long height);

// The size checks decodePicture makes from a JPEG's frame header and a PNG's header chunk, made on
// the file's first bytes alone, so that a picture too large is refused before the rest of its file
// is read (a JPEG's frame header past them is checked when the picture is decoded). Throws
// PictureError as decodePicture does.
void checkPictureHeader(std::string_view start);
// As many first bytes as a JPEG's segments before its frame header take in a photo's file: its
// EXIF block and thumbnail (at most 64 KiB a segment), colour profile and the like.
inline constexpr std::size_t kPictureHeaderBytes = std::size_t{1} << 20;

// A colour channel of a partly transparent pixel laid on white, as a viewer shows it: the one rule
// for every format with alpha, on every platform.
constexpr std::uint8_t onWhite(unsigned value, unsigned opacity)
{
    return static_cast<std::uint8_t>((value * opacity + 255 * (255 - opacity) + 127) / 255);
}

} // namespace zeltir::pictures

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace zeltir::pictures {

// Where decoded rows go: the first row's first byte and the distance between rows. A null row
// means the memory could not be had.
struct PixelRows
{
    std::uint8_t* first;
    std::size_t stride;
};

// Gives the rows for a picture of that width and height once its header is read.
using RowsFor = std::function<PixelRows(int width, int height)>;

// The shared BMP code (decodeBmp), writing red, green and blue into the rows it is given.
void decodeBmpRows(std::string_view file, const RowsFor& rowsFor);

// Each platform's own decoders (libjpeg-turbo and libpng, or the Windows Imaging Component),
// writing into the rows they are given: a JPEG (baseline or progressive; grey, colour, CMYK or
// YCCK) as 8-bit red, green and blue, a PNG as red, green, blue and straight alpha. Throw
// PictureError for a damaged or cut file, one too large (checkPictureSize) or rows not given,
// the rows then written in part.
void decodeJpegRows(std::string_view file, const RowsFor& rowsFor);
void decodePngRows(std::string_view file, const RowsFor& rowsFor);

} // namespace zeltir::pictures

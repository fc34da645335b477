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

// Decodes a JPEG (baseline or progressive; grey, colour, CMYK or YCCK) with libjpeg-turbo into
// 8-bit red, green and blue rows, which rowsFor gives for the picture's width and height once
// its header is read. Throws PictureError for a damaged or cut file, one too large
// (checkPictureSize) or rows it is not given.
void decodeJpegRows(std::string_view file,
                    const std::function<PixelRows(int width, int height)>& rowsFor);

} // namespace zeltir::pictures

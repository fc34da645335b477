#pragma once

#include "Pictures.h"
#include "PixelRows.h"

#include <string_view>

namespace zeltir::pictures {

// How a picture the program carries is laid out decoded: red, green and blue bytes, or those and
// a straight alpha after them.
enum class PixelLayout
{
    Rgb,
    Rgba
};

// A PNG keeps its alpha, for the window system to lay the icon on whatever lies below it.
constexpr PixelLayout layoutOf(windowset::PictureFormat format)
{
    return format == windowset::PictureFormat::Png ? PixelLayout::Rgba : PixelLayout::Rgb;
}

constexpr int bytesPerPixel(PixelLayout layout)
{
    return layout == PixelLayout::Rgba ? 4 : 3;
}

// A picture the program carries, decoded as the window table says it is stored, into the rows
// rowsFor gives, laid out as layoutOf(format) says: the same code the maker reads pictures with,
// so the program shows what the maker's preview showed. Throws PictureError for bytes that are
// not a readable picture of that format, and for an ICO, which only a Windows resource carries.
void decodeProgramPicture(std::string_view file, windowset::PictureFormat format,
                          const RowsFor& rowsFor);

} // namespace zeltir::pictures

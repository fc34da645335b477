#pragma once

#include <cstdint>
#include <vector>

namespace zeltir::pictures {

// A picture as 8-bit red, green and blue, rows top to bottom with no padding.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

struct Rgb
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

} // namespace zeltir::pictures

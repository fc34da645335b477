// Writes a JPEG the size of a phone's photo, for the maker's memory benchmark: smooth colour with
// fine noise, so that it compresses about as a photo does. Usage: zeltir_write_photo FILE WIDTH
// HEIGHT
#include "PictureCodec.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: zeltir_write_photo FILE WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    zeltir::pictures::Image photo{width, height, {}};
    photo.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::minstd_rand noise(1);
    std::uint8_t* pixel = photo.rgb.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int grain = static_cast<int>(noise() % 24);
            *pixel++ = static_cast<std::uint8_t>(40 + 160 * x / width + grain);
            *pixel++ = static_cast<std::uint8_t>(60 + 120 * y / height + grain);
            *pixel++ = static_cast<std::uint8_t>(200 - 150 * x / width + grain);
        }
    }
    const std::string file = zeltir::pictures::encodeJpeg(photo, 90);
    std::ofstream(argv[1], std::ios::binary)
        .write(file.data(), static_cast<std::streamsize>(file.size()));
    return 0;
}

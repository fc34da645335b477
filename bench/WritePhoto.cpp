// Writes a picture the size of a phone's photo, for the maker's memory benchmark: a JPEG of smooth
// colour with fine noise, so that it compresses about as a photo does, or (with png8 or png16) a
// PNG of 8 or 16 bits a channel with alpha, a smooth gradient with noise in its lowest byte, at
// zlib's fastest level: the most bytes a picture the maker lets in decodes to, in a file about as
// large as such one is; or (with bmp32) a BMP of 32 bits a pixel, the largest file of a picture
// let in. Usage: zeltir_write_photo FILE WIDTH HEIGHT [png8 | png16 | bmp32]
#include "PictureCodec.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <png.h>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace {

int writePng(const char* path, int width, int height, int depth)
{
    std::FILE* out = std::fopen(path, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (out == nullptr || png == nullptr || info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        std::fprintf(stderr, "zeltir_write_photo: cannot write %s\n", path);
        return 1;
    }
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 depth, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4 *
                              static_cast<std::size_t>(depth / 8));
    std::minstd_rand noise(1);
    for (int y = 0; y < height; ++y) {
        png_byte* at = row.data();
        for (int x = 0; x < width; ++x) {
            const unsigned channels[] = {
                static_cast<unsigned>(65535LL * x / width),
                static_cast<unsigned>(65535LL * y / height),
                static_cast<unsigned>(65535 - 65535LL * x / width),
                static_cast<unsigned>(32768 + 32767LL * y / height),
            };
            for (const unsigned value : channels) {
                if (depth == 16) {
                    *at++ = static_cast<png_byte>(value >> 8);
                    *at++ = static_cast<png_byte>(noise());
                } else {
                    *at++ = static_cast<png_byte>((value >> 8 & 0xf0) | (noise() & 0x0f));
                }
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return 0;
}

void putLittle(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>(value >> (8 * i) & 0xff));
    }
}

// Grey, its fourth bytes all zero (unused, so opaque).
int writeBmp32(const char* path, int width, int height)
{
    const auto stride = static_cast<std::uint32_t>(width) * 4;
    const std::uint32_t pixels = stride * static_cast<std::uint32_t>(height);
    std::ofstream out(path, std::ios::binary);
    out.write("BM", 2);
    for (const auto& [value, bytes] : {std::pair{54 + pixels, 4},
                                       {0, 4},
                                       {54, 4},
                                       {40, 4},
                                       {static_cast<std::uint32_t>(width), 4},
                                       {static_cast<std::uint32_t>(height), 4},
                                       {1, 2},
                                       {32, 2},
                                       {0, 4},
                                       {pixels, 4},
                                       {3780, 4},
                                       {3780, 4},
                                       {0, 4},
                                       {0, 4}}) {
        putLittle(out, value, bytes);
    }
    std::vector<char> row(stride, '\x80');
    for (std::size_t at = 3; at < row.size(); at += 4) {
        row[at] = 0;
    }
    for (int y = 0; y < height; ++y) {
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view kind = argc == 5 ? argv[4] : "";
    if (argc != 4 && kind != "png8" && kind != "png16" && kind != "bmp32") {
        std::fprintf(stderr,
                     "usage: zeltir_write_photo FILE WIDTH HEIGHT [png8 | png16 | bmp32]\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    if (kind == "bmp32") {
        return writeBmp32(argv[1], width, height);
    }
    if (!kind.empty()) {
        return writePng(argv[1], width, height, kind == "png8" ? 8 : 16);
    }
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

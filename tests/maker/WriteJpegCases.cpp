// Writes the JPEG cases of the picture table that neither platform's codec in the maker writes:
// grey, CMYK and YCCK (each with the Adobe marker, its CMYK inverted as Photoshop stores it) and
// progressive. Each is 16 × 16 of the colour the table expects, so both decoders can be held to
// it. Usage: write_jpeg_cases FOLDER
#include <cstdio>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace {

// The table's colour: red 200, green 30, blue 40; grey 90.
constexpr unsigned char kRgb[] = {200, 30, 40};
constexpr unsigned char kGrey = 90;
constexpr int kSide = 16;

void write(const std::string& path, J_COLOR_SPACE input, J_COLOR_SPACE stored, bool progressive)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_stdio_dest(&info, file);
    info.image_width = kSide;
    info.image_height = kSide;
    info.input_components = input == JCS_GRAYSCALE ? 1 : input == JCS_CMYK ? 4 : 3;
    info.in_color_space = input;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive) {
        jpeg_simple_progression(&info);
    }
    // Inverted CMYK of the colour: with black's byte at 255 (no black), each ink's byte is the
    // light left in its channel.
    std::vector<unsigned char> pixel;
    if (input == JCS_GRAYSCALE) {
        pixel = {kGrey};
    } else if (input == JCS_CMYK) {
        pixel = {kRgb[0], kRgb[1], kRgb[2], 255};
    } else {
        pixel = {kRgb[0], kRgb[1], kRgb[2]};
    }
    std::vector<unsigned char> row;
    for (int x = 0; x < kSide; ++x) {
        row.insert(row.end(), pixel.begin(), pixel.end());
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_jpeg_cases FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    write(folder + "/grey.jpg", JCS_GRAYSCALE, JCS_GRAYSCALE, false);
    write(folder + "/cmyk.jpg", JCS_CMYK, JCS_CMYK, false);
    write(folder + "/ycck.jpg", JCS_CMYK, JCS_YCCK, false);
    write(folder + "/progressive.jpg", JCS_RGB, JCS_YCbCr, true);
    return 0;
}

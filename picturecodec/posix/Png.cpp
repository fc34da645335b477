// PNG through libpng's simplified reader.
#include "PictureCodec.h"
#include "PixelRows.h"

#include <algorithm>
#include <png.h>
#include <vector>

namespace zeltir::pictures {
namespace {

const PictureError kDamaged("файл PNG повреждён или обрезан");

// Frees libpng's reader however the decode ends.
struct PngReader
{
    png_image png{};
    PngReader() { png.version = PNG_IMAGE_VERSION; }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&png); }
};

// The picture of a reader whose header is read.
void finishReading(PngReader& reader, const RowsFor& rowsFor)
{
    png_image& png = reader.png;
    // A 16-bit file without a word on its gamma is taken as a viewer takes it (and Windows does),
    // not as linear light. Set after the header is read, which clears the flags.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    checkPictureSize(png.width, png.height);
    png.format = PNG_FORMAT_RGBA;
    const PixelRows rows = rowsFor(static_cast<int>(png.width), static_cast<int>(png.height));
    if (rows.first == nullptr) {
        throw PictureError("картинке не хватает памяти");
    }
    if (!png_image_finish_read(&png, nullptr, rows.first, static_cast<png_int_32>(rows.stride),
                               nullptr)) {
        throw kDamaged;
    }
}

// libpng's simplified reader writes a picture whole: a sink has its rows copied out of it.
template <typename Decode> void copyRows(Decode decode, RowSink& sink)
{
    std::vector<std::uint8_t> rgba;
    std::size_t stride = 0;
    int height = 0;
    decode([&](int width, int rows) {
        height = rows;
        stride = static_cast<std::size_t>(width) * 4;
        if (!sink.begin(width, rows)) {
            return PixelRows{nullptr, 0};
        }
        rgba.resize(stride * static_cast<std::size_t>(rows));
        return PixelRows{rgba.data(), stride};
    });
    for (int y = 0; y < height; ++y) {
        std::copy_n(rgba.data() + static_cast<std::size_t>(y) * stride, stride, sink.row(y));
        sink.written(y);
    }
}

} // namespace

void decodePngRows(std::string_view file, const RowsFor& rowsFor)
{
    PngReader reader;
    if (!png_image_begin_read_from_memory(&reader.png, file.data(), file.size())) {
        throw kDamaged;
    }
    finishReading(reader, rowsFor);
}

void decodePngRows(std::string_view file, RowSink& sink)
{
    copyRows([file](const RowsFor& rowsFor) { decodePngRows(file, rowsFor); }, sink);
}

void decodePngFileRows(const std::filesystem::path& file, RowSink& sink)
{
    copyRows(
        [&file](const RowsFor& rowsFor) {
            PngReader reader;
            if (!png_image_begin_read_from_file(&reader.png, file.c_str())) {
                throw kDamaged;
            }
            finishReading(reader, rowsFor);
        },
        sink);
}

} // namespace zeltir::pictures

#include "ProgramPicture.h"

#include "PictureCodec.h"

#include <algorithm>

namespace zeltir::pictures {

void decodeProgramPicture(std::string_view file, windowset::PictureFormat format,
                          const RowsFor& rowsFor)
{
    switch (format) {
    case windowset::PictureFormat::Jpeg:
        decodeJpegRows(file, rowsFor);
        return;
    case windowset::PictureFormat::Png:
        decodePngRows(file, rowsFor);
        return;
    case windowset::PictureFormat::Bitmap24: {
        const Image image = decodeBmp(file);
        const PixelRows rows = rowsFor(image.width, image.height);
        if (rows.first == nullptr) {
            throw PictureError("картинке не хватает памяти");
        }
        const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
        for (int y = 0; y < image.height; ++y) {
            const auto* row = image.rgb.data() + static_cast<std::size_t>(y) * rowBytes;
            std::copy(row, row + rowBytes, rows.first + static_cast<std::size_t>(y) * rows.stride);
        }
        return;
    }
    case windowset::PictureFormat::Icon:
        break;
    }
    throw PictureError("значок ICO читает только Windows");
}

} // namespace zeltir::pictures

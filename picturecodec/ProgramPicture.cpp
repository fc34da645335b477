/*
 * Hands a carried picture to the row decoder of the format the window table names. An ICO falls
 * out of the switch and ends in PictureError.
 */
#include "ProgramPicture.h"

#include "PictureCodec.h"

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
    case windowset::PictureFormat::Bitmap24:
        decodeBmpRows(file, rowsFor);
        return;
    case windowset::PictureFormat::Icon:
        break;
    }
    throw PictureError("значок ICO читает только Windows");
}

} // namespace zeltir::pictures

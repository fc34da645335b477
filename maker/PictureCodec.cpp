/*
 * Chooses a decoder from the file's leading bytes, so a misnamed picture still decodes; anything
 * else throws PictureError.
 */
#include "PictureCodec.h"

namespace zeltir::maker {

Image decodePicture(std::string_view file)
{
    if (file.starts_with("\xff\xd8\xff")) {
        return decodeJpeg(file);
    }
    if (file.starts_with("\x89PNG\r\n\x1a\n")) {
        return decodePng(file);
    }
    if (file.starts_with("BM")) {
        return decodeBmp(file);
    }
    throw PictureError("это не картинка JPEG, PNG или BMP");
}

} // namespace zeltir::maker

#pragma once

#include "Pictures.h"

#include <string_view>
#include <windows.h>

namespace zeltir::win32 {

// A picture decoded by the shared picture code, as the window table says it is stored, into a
// device-independent bitmap, top row first; null when the bytes are no readable picture of that
// format. The caller owns the bitmap.
HBITMAP pictureBitmap(std::string_view file, windowset::PictureFormat format);

// The picture the window table names, from the contest content the program carries; null when
// the content has none or it cannot be decoded.
HBITMAP decodePicture(const windowset::PictureFile& picture);

} // namespace zeltir::win32

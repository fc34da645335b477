#pragma once

#include "Pictures.h"

#include <windows.h>

namespace zeltir::win32 {

// The picture the window table names, from the contest content the program carries, decoded by
// the shared picture code as the table says it is stored, into a device-independent bitmap; null
// when the content has none or it cannot be decoded. The caller owns the bitmap.
HBITMAP decodePicture(const windowset::PictureFile& picture);

} // namespace zeltir::win32

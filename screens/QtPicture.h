#pragma once

#include "Pictures.h"

#include <QImage>
#include <string_view>

namespace zeltir {

// A picture the program carries, decoded by the shared picture code as the window table says it
// is stored, straight into a Qt image: red, green and blue, or with its alpha for a PNG. A null
// image when the bytes are no readable picture of that format. Unlike Qt's own readers it never
// loads Qt's image plugins to find out what the data is.
QImage qtPicture(std::string_view file, windowset::PictureFormat format);

} // namespace zeltir

#pragma once

#include <QByteArray>
#include <QImage>

namespace zeltir {

// Decodes a PNG with libpng into RGBA. Returns a null image when the data is not a PNG it can
// read. Unlike Qt's own reader it never loads Qt's image plugins to find out what the data is.
QImage decodePng(const QByteArray& data);

} // namespace zeltir

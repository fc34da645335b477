#pragma once

#include <QByteArray>
#include <QImage>

namespace zeltir {

// Decodes a JPEG with the shared picture code (libjpeg-turbo). Returns a null image when the data
// is not a JPEG it can read. Unlike Qt's own reader it never loads Qt's image plugins to find out
// what the data is.
QImage decodeJpeg(const QByteArray& data);

} // namespace zeltir

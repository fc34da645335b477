#pragma once

#include "Image.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace zeltir::maker {

// Why a picture file could not be read, in Russian.
class PictureError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// A JPEG, PNG or BMP file, told by its first bytes, whatever its name says. Throws PictureError.
Image decodePicture(std::string_view file);

// The shared BMP code: 1, 4, 8, 24 and 32 bits a pixel, uncompressed; a 24-bit file out.
Image decodeBmp(std::string_view file);
std::string encodeBmp(const Image& image);

// Each platform's own codec (libjpeg and libpng, or the Windows Imaging Component).
Image decodeJpeg(std::string_view file);
Image decodePng(std::string_view file);
std::string encodeJpeg(const Image& image, int quality);

// A picture too large to hold in memory is refused rather than decoded.
inline constexpr long long kLargestPicturePixels = 100'000'000;

} // namespace zeltir::maker

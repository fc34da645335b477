// libFuzzer entry: any bytes as a BMP file and as a JPEG's EXIF block.

#include "FuzzInput.h"
#include "PictureInputCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zeltir::testing::checkFuzzInput(zeltir::testing::pictureInputViolation, data, size);
}

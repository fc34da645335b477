/*
 * Feeds one input both to the stored-orientation reader and to the BMP decoder, then writes the
 * decoded picture, reads it back and turns it. The first broken promise is returned as text. A
 * decoder refusal through PictureError ends the check with no violation.
 */
#include "PictureInputCheck.h"

#include "Orientation.h"
#include "PictureCodec.h"

namespace zeltir::testing {

std::string pictureInputViolation(std::string_view input, const std::filesystem::path&)
{
    using namespace zeltir::pictures;
    const Orientation orientation = storedOrientation(input);
    // Orientation is read from the raw bytes before any decoding, so every input is also tried as
    // an EXIF block.
    if (orientation.quarterTurns < 0 || orientation.quarterTurns > 3) {
        return "an orientation of " + std::to_string(orientation.quarterTurns) + " quarter turns";
    }
    Image image;
    try {
        image = decodeBmp(input);
    } catch (const PictureError&) {
        return "";
    }
    // The product is taken in long long, so a header of 65536 x 65536 cannot overflow int before
    // the limit test.
    const auto pixels = static_cast<long long>(image.width) * image.height;
    if (image.width <= 0 || image.height <= 0 || pixels > kLargestPictureMegapixels * 1'000'000) {
        return "a picture of " + std::to_string(image.width) + " x " + std::to_string(image.height);
    }
    // Three bytes per pixel: for example, 2 x 3 pixels need 18 bytes.
    if (image.rgb.size() != static_cast<std::size_t>(pixels) * 3) {
        return "pixels of " + std::to_string(image.rgb.size()) + " bytes";
    }
    try {
        // The round trip compares pixels only; encoding and then decoding must give back the same
        // RGB bytes.
        if (decodeBmp(encodeBmp(image)).rgb != image.rgb) {
            return "the picture written differs when read back";
        }
    } catch (const PictureError& error) {
        return std::string("the picture written is refused: ") + error.what();
    }
    const Image turned = oriented(image, orientation);
    const bool sideways = orientation.swapsSides();
    // A quarter or three-quarter turn swaps width and height; no turn changes the byte count.
    if (turned.width != (sideways ? image.height : image.width) ||
        turned.height != (sideways ? image.width : image.height) ||
        turned.rgb.size() != image.rgb.size()) {
        return "a turned picture of " + std::to_string(turned.width) + " x " +
               std::to_string(turned.height);
    }
    return "";
}

} // namespace zeltir::testing

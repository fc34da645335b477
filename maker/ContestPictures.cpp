#include "ContestPictures.h"

#include "ContentPictures.h"
#include "PictureCodec.h"
#include "SecretText.h"

namespace zeltir::maker {

namespace {

// The BMP with the lowest bit of a pixel's byte turned in each place a text stands; again
// while one stands anywhere (a turned bit may make another), until none does or none can be
// turned, a text wholly in the header or a row's padding.
std::string bitmapWithout(const pictures::Image& image, const std::vector<std::string>& secrets)
{
    std::string file = pictures::encodeBmp(image);
    const std::size_t pixels = pictures::kBmpHeaderSize;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    const auto isPixel = [&](std::size_t at) {
        return at >= pixels && (at - pixels) % stride < rowBytes;
    };
    for (bool turned = true; turned;) {
        turned = false;
        for (TextAt found = findAny(file, secrets); found.size != 0;
             found = findAny(file, secrets, found.at + 1)) {
            for (std::size_t at = found.at; at < found.at + found.size; ++at) {
                if (isPixel(at)) {
                    file[at] = static_cast<char>(file[at] ^ 1);
                    turned = true;
                    break;
                }
            }
        }
    }
    return file;
}

} // namespace

const std::array<PictureSlot, kContestPictureCount>& pictureSlots()
{
    static const std::array<PictureSlot, kContestPictureCount> kSlots = [] {
        std::array<PictureSlot, kContestPictureCount> slots{};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const windowset::PictureFile& file = kContentPictureFiles[i];
            slots[i] = {file.name.substr(0, file.name.find('.')), file};
        }
        return slots;
    }();
    return kSlots;
}

std::string encodeForProgram(const pictures::Image& image, windowset::PictureFormat format,
                             const std::vector<std::string>& secrets)
{
    if (format == windowset::PictureFormat::Bitmap24) {
        return bitmapWithout(image, secrets);
    }
    // Qualities a step or two either side: the same picture to the eye.
    constexpr std::array<int, 5> kSteps = {0, -1, 1, -2, 2};
    constexpr unsigned kTries = 20;
    std::string file;
    for (unsigned attempt = 0; attempt < kTries; ++attempt) {
        file = pictures::encodeJpeg(image, kJpegQuality + kSteps[attempt % kSteps.size()], attempt);
        if (findAny(file, secrets).size == 0) {
            break;
        }
    }
    return file;
}

} // namespace zeltir::maker

#include "ContestPictures.h"

#include "ContentPictures.h"
#include "PictureCodec.h"

namespace zeltir::maker {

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

std::string encodeForProgram(const pictures::Image& image, windowset::PictureFormat format)
{
    return format == windowset::PictureFormat::Bitmap24 ? pictures::encodeBmp(image)
                                                        : pictures::encodeJpeg(image, kJpegQuality);
}

} // namespace zeltir::maker

#include "ContestPictures.h"

#include "PictureCodec.h"

namespace zeltir::maker {
namespace {

PictureSlot slotOf(const windowset::PictureFile& file)
{
    return {file.name.substr(0, file.name.find('.')), file};
}

std::array<PictureSlot, kContestPictureCount> makeSlots()
{
    std::array<PictureSlot, kContestPictureCount> slots{};
    slots[kTitlePictureIndex] = slotOf(windowset::kTitlePicture);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        slots[stagePictureIndex(stage)] =
            slotOf(windowset::kStagePictures[static_cast<std::size_t>(stage - 1)]);
    }
    slots[kFinishPictureIndex] = slotOf(windowset::kFinishPicture);
    return slots;
}

} // namespace

const std::array<PictureSlot, kContestPictureCount>& pictureSlots()
{
    static const std::array<PictureSlot, kContestPictureCount> kSlots = makeSlots();
    return kSlots;
}

std::string encodeForProgram(const Image& image, windowset::PictureFormat format)
{
    return format == windowset::PictureFormat::Bitmap24 ? encodeBmp(image)
                                                        : encodeJpeg(image, kJpegQuality);
}

} // namespace zeltir::maker

#pragma once

#include "ContentPack.h"
#include "Pictures.h"

#include <algorithm>
#include <optional>

namespace zeltir {

// The window table's description of each picture in the content, in the content's order.
inline constexpr std::array<windowset::PictureFile, kContestPictureCount> kContentPictureFiles =
    [] {
        std::array<windowset::PictureFile, kContestPictureCount> files{};
        files.front() = windowset::kTitlePicture;
        std::copy(windowset::kStagePictures.begin(), windowset::kStagePictures.end(),
                  files.begin() + 1);
        files.back() = windowset::kFinishPicture;
        return files;
    }();
static_assert(windowset::kStagePictures.size() + 2 == kContestPictureCount);

// Where the content holds the picture the window table names ("stage01.bmp"); none for a picture
// the content does not carry, such as the icon.
inline std::optional<std::size_t> contentPictureIndex(std::string_view name)
{
    const auto* found =
        std::find_if(kContentPictureFiles.begin(), kContentPictureFiles.end(),
                     [name](const windowset::PictureFile& file) { return file.name == name; });
    if (found == kContentPictureFiles.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - kContentPictureFiles.begin());
}

} // namespace zeltir

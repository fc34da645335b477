// Prints, as CMake commands, the file names of the pictures the window table names: those the
// contest content carries, in its order, and the two icons. The build compiles and runs it when it
// is configured, so that it reads the table itself rather than the header's text.

#include "ContentPictures.h"

#include <cstdio>

int main()
{
    std::printf("set(ZELTIR_CONTEST_PICTURE_FILES");
    for (const zeltir::windowset::PictureFile& file : zeltir::kContentPictureFiles) {
        std::printf(" %.*s", static_cast<int>(file.name.size()), file.name.data());
    }
    std::printf(")\n");
    const auto print = [](const char* variable, const zeltir::windowset::PictureFile& file) {
        std::printf("set(%s %.*s)\n", variable, static_cast<int>(file.name.size()),
                    file.name.data());
    };
    print("ZELTIR_ICON_PICTURE_FILE", zeltir::windowset::kIconPicture);
    print("ZELTIR_ICON_RESOURCE_FILE", zeltir::windowset::kIconResource);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

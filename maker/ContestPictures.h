#pragma once

#include "ContentPack.h"
#include "Image.h"
#include "Pictures.h"

#include <array>
#include <string_view>

namespace zeltir::maker {

// One picture of the contest: the name its file has in the organiser's folder (any letter case,
// any of the extensions below), and the file the program carries.
struct PictureSlot
{
    std::string_view name; // "title", "stage01" … "stage20", "finish"
    windowset::PictureFile file;
};

// In the content's order: title, stage 1 … 20, finish.
const std::array<PictureSlot, kContestPictureCount>& pictureSlots();

// The extensions a picture file may have, lower case.
inline constexpr std::array<std::string_view, 4> kPictureExtensions = {".jpg", ".jpeg", ".png",
                                                                       ".bmp"};

// The picture's file in the format the program carries it in: a 24-bit BMP or a JPEG.
std::string encodeForProgram(const pictures::Image& image, windowset::PictureFormat format);

// JPEG quality of the pictures written.
inline constexpr int kJpegQuality = 90;

} // namespace zeltir::maker

#pragma once

#include "ContentPack.h"
#include "Image.h"
#include "Pictures.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// The picture's file in the format the program carries it in, a 24-bit BMP or a JPEG, with none
// of the texts given (each in the byte strings a program holds it in) in its bytes. Where one
// stands there by chance it is taken out as no one sees: a BMP has the lowest bit of a pixel's
// byte in it turned; a JPEG is written again, its Huffman codes dealt in another order and its
// quality a step off. The file is the BMP or the first JPEG when the texts stand nowhere, and a
// file still holding one when none of the tries took it out (only when the text is in every
// file of its format, which no text of an answer's form is).
std::string encodeForProgram(const pictures::Image& image, windowset::PictureFormat format,
                             const std::vector<std::string>& secrets);

// JPEG quality of the pictures written.
inline constexpr int kJpegQuality = 90;

} // namespace zeltir::maker

#pragma once

#include "Image.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace zeltir::testing {

// A contest folder's answers: every stage's answer in its form, none of them this contest's.
// Few letters, so that an X server's spare keys hold them all for typing. Stage 15's stands in the
// tables most JPEG writers put in every file, so the made program is played with such an answer.
inline constexpr std::array<std::string_view, 20> kFixtureAnswers = {"стекловата",
                                                                     "42",
                                                                     "7305168",
                                                                     "17",
                                                                     "table",
                                                                     "3",
                                                                     "К",
                                                                     "512",
                                                                     "рента",
                                                                     "7564321",
                                                                     "Кот стоит, лиска катила.",
                                                                     "88",
                                                                     "листовка",
                                                                     "2718282",
                                                                     "6789",
                                                                     "Hello Worlds",
                                                                     "крокет123",
                                                                     "Интерлокатор",
                                                                     "2.500 ст",
                                                                     "синее лекарство"};
inline constexpr std::string_view kFixtureMasterCode = "q7xk29mw";

// answers.txt with those answers, a comment and an empty line, LF line ends.
std::string fixtureAnswersFile();

// A plain picture of one colour with a darker cross through its middle.
pictures::Image plainPicture(int width, int height, pictures::Rgb colour);

// An EXIF block (a TIFF block) that gives the orientation tag's value, in Intel's or Motorola's
// byte order.
std::string exifOrientationBlock(int orientation, bool bigEndian);

// The JPEG with an EXIF block right after its start that gives the orientation tag's value, in
// Intel's or Motorola's byte order.
std::string withExifOrientation(const std::string& jpeg, int orientation, bool bigEndian);

// Writes a whole contest folder: answers.txt and the 22 pictures, each a BMP of its own colour
// at its window's size, but for stage 2 (a large JPEG, to be scaled down), stage 3 (the program's
// 32 × 32 PNG icon, to be padded) and stage 4 (named "Stage04.JPG", stored on its side with an
// EXIF orientation that turns it a quarter clockwise).
void writeFixtureFolder(const std::filesystem::path& folder);

void writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace zeltir::testing

#pragma once

#include "AnswerDigests.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace zeltir {

// A contest's content: the digests its answers are checked against and its pictures. It travels
// inside the program's own file, after the code, the same way for the built program and for one
// an organiser made; nothing else carries answers or pictures.

// The title picture, stage 1 … 20, the finish picture.
inline constexpr std::size_t kContestPictureCount = 22;
inline constexpr std::size_t kTitlePictureIndex = 0;
inline constexpr std::size_t kFinishPictureIndex = kContestPictureCount - 1;
// Stage n's picture is pictures[n].
inline constexpr std::size_t stagePictureIndex(int stage)
{
    return static_cast<std::size_t>(stage);
}

struct ContestContent
{
    AnswerTable answers;
    // Each picture's file bytes, in the order above, in the format and at the size the window
    // table gives it.
    std::array<std::string, kContestPictureCount> pictures;
};

// Why a program file holds no usable content.
enum class ContentFault
{
    Missing, // nothing follows the code
    Damaged, // cut short, or its digest does not match its bytes
    Foreign  // another version of the format
};

// The program image with this content after its code; content the image already carried is
// replaced, so a made program can be made again. Throws std::invalid_argument when the image's
// old content is cut short, as the code's end is then unknown.
std::string attachContent(std::string_view programImage, const ContestContent& content);

// The content a program image carries.
std::variant<ContestContent, ContentFault> readContent(std::string_view programImage);

// The content of the running program's own file; a file that cannot be read counts as Missing.
// Reads only the content, not the code before it.
std::variant<ContestContent, ContentFault> readOwnContent();

// What the program says before it closes for want of its content.
std::string_view contentFaultMessage(ContentFault fault);

} // namespace zeltir

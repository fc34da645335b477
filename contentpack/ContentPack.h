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
inline constexpr std::size_t kContestPictureCount = kStageCount + 2;

// Its pictures are Bytes: strings of their own in content being made (ContestContent), views into
// the bytes it was read from in content read from a program (ContentView), which copies none.
template <class Bytes> struct BasicContestContent
{
    AnswerTable answers;
    // Each picture's file bytes, in the order above (kContentPictureFiles), in the format and at
    // the size the window table gives it.
    std::array<Bytes, kContestPictureCount> pictures;
};
using ContestContent = BasicContestContent<std::string>;
// Valid while the bytes it was read from are.
using ContentView = BasicContestContent<std::string_view>;

// Why a program file holds no usable content.
enum class ContentFault
{
    Missing, // the file does not end in this format's magic: nothing, or something else, follows
             // the code (a file cut at its end has lost its magic too)
    Damaged, // its length or digest does not match its bytes, or they do not hold together
    Foreign  // this format's magic, another version of it
};

// The program image with this content after its code; content the image already carried is
// replaced, so a made program can be made again. Throws std::invalid_argument when the image's
// old content is cut short, as the code's end is then unknown.
std::string attachContent(std::string_view programImage, const ContestContent& content);
std::string attachContent(std::string_view programImage, const ContentView& content);

// The content a program image carries, its pictures in place in the image.
std::variant<ContentView, ContentFault> readContent(std::string_view programImage);

// What the program says before it closes for want of its content.
std::string_view contentFaultMessage(ContentFault fault);

} // namespace zeltir

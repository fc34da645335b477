#pragma once

#include "ContentPack.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace zeltir {

// The fixed-size record that ends a program carrying content: the content's digest, its length,
// the format's version and a magic, in that order, so a reader needs only the file's last bytes
// to find the rest. The magic, version and length keep their places in every version.
inline constexpr std::size_t kContentTrailerSize = 32 + 8 + 4 + 8;

// Where the content before a trailer starts, counted back from the trailer: its length, checked
// against the bytes the file holds before the trailer; or why there is none.
std::variant<std::uint64_t, ContentFault> contentLengthBefore(std::string_view trailer,
                                                              std::uint64_t bytesBeforeTrailer);

// The content whose bytes are `packed`, checked against the trailer's digest; its pictures are
// views into `packed`.
std::variant<ContentView, ContentFault> unpackContent(std::string_view packed,
                                                      std::string_view trailer);

} // namespace zeltir

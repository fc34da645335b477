#include "ContentPack.h"
#include "ContentTrailer.h"
#include "OwnFile.h"

namespace zeltir {

std::variant<ContestContent, ContentFault> readOwnContent()
{
    // Two reads of the file's end: the trailer, then the content it measures; the code before
    // them is never read.
    const OwnFile file;
    const std::optional<std::uint64_t> size = file.size();
    if (!size || *size < kContentTrailerSize) {
        return ContentFault::Missing;
    }
    const std::uint64_t before = *size - kContentTrailerSize;
    const std::optional<std::string> trailer = file.read(before, kContentTrailerSize);
    if (!trailer) {
        return ContentFault::Missing;
    }
    const auto length = contentLengthBefore(*trailer, before);
    if (const auto* fault = std::get_if<ContentFault>(&length)) {
        return *fault;
    }
    const std::uint64_t contentSize = std::get<std::uint64_t>(length);
    const std::optional<std::string> packed =
        file.read(before - contentSize, static_cast<std::size_t>(contentSize));
    if (!packed) {
        return ContentFault::Damaged;
    }
    return unpackContent(*packed, *trailer);
}

} // namespace zeltir

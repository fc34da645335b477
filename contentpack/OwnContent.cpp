#include "OwnContent.h"

#include "ContentPictures.h"
#include "ContentTrailer.h"
#include "OwnFile.h"

#include <memory>

namespace zeltir {
namespace {

// The content's pictures point into the file's mapping, which lives as long as they do.
struct OwnContent
{
    OwnFile file;
    std::variant<ContentView, ContentFault> content = ContentFault::Missing;
};

std::variant<ContentView, ContentFault> readFrom(OwnFile& file)
{
    // Two looks at the file's end: the trailer, then the content it measures; the code before
    // them is never touched.
    const std::optional<std::uint64_t> size = file.size();
    if (!size || *size < kContentTrailerSize) {
        return ContentFault::Missing;
    }
    const std::uint64_t before = *size - kContentTrailerSize;
    const std::optional<std::string_view> trailerView = file.view(before, kContentTrailerSize);
    if (!trailerView) {
        return ContentFault::Missing;
    }
    const std::string trailer(*trailerView);
    const auto length = contentLengthBefore(trailer, before);
    if (const auto* fault = std::get_if<ContentFault>(&length)) {
        return *fault;
    }
    const std::uint64_t contentSize = std::get<std::uint64_t>(length);
    const std::optional<std::string_view> packed =
        file.view(before - contentSize, static_cast<std::size_t>(contentSize));
    if (!packed) {
        return ContentFault::Damaged;
    }
    return unpackContent(*packed, trailer);
}

std::unique_ptr<const OwnContent> readOwnContent()
{
    auto own = std::make_unique<OwnContent>();
    own->content = readFrom(own->file);
    return own;
}

} // namespace

const std::variant<ContentView, ContentFault>& ownContent()
{
    static const std::unique_ptr<const OwnContent> own = readOwnContent();
    return own->content;
}

std::string_view ownPicture(std::string_view name)
{
    // A picture the content does not carry, such as the icon, waits for no read.
    const std::optional<std::size_t> index = contentPictureIndex(name);
    if (!index) {
        return {};
    }
    const auto* content = std::get_if<ContentView>(&ownContent());
    return content != nullptr ? content->pictures[*index] : std::string_view();
}

} // namespace zeltir

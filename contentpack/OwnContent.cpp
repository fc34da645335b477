#include "OwnContent.h"

#include "ContentPictures.h"
#include "ContentTrailer.h"
#include "OwnFile.h"

#include <future>

namespace zeltir {

std::variant<ContestContent, ContentFault> readOwnContent()
{
    // Two looks at the file's end: the trailer, then the content it measures; the code before
    // them is never touched.
    OwnFile file;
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

namespace {

// Read on a thread started by the first caller, which has that caller's priority: the program
// starts it first thing, before any thread of lower priority exists.
const std::shared_future<std::variant<ContestContent, ContentFault>>& ownContentReading()
{
    static const auto reading = std::async(std::launch::async, readOwnContent).share();
    return reading;
}

} // namespace

const std::variant<ContestContent, ContentFault>& ownContent()
{
    return ownContentReading().get();
}

void readOwnContentAhead()
{
    ownContentReading();
}

std::string_view ownPicture(std::string_view name)
{
    // A picture the content does not carry, such as the icon, waits for no read.
    const std::optional<std::size_t> index = contentPictureIndex(name);
    if (!index) {
        return {};
    }
    const auto* content = std::get_if<ContestContent>(&ownContent());
    return content != nullptr ? std::string_view(content->pictures[*index]) : std::string_view();
}

} // namespace zeltir

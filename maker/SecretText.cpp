/*
 * Builds the distinct byte strings a UTF-8 text may take in a file and searches a buffer for them.
 * encodingsOf lists the input bytes first, then the Windows-1251 form and, for well-formed input
 * only, the UTF-16 little-endian form, dropping any that repeat an earlier entry. holdsText asks
 * whether any of those strings occurs anywhere. findAny takes an already encoded list and reports
 * the earliest match at or after an offset.
 */
#include "SecretText.h"

#include "LittleEndian.h"
#include "Unicode.h"
#include "Windows1251.h"

#include <algorithm>
#include <functional>

namespace zeltir::maker {
namespace {

// UTF-16, little-endian as Windows keeps it.
std::string utf16LittleEndian(std::string_view utf8)
{
    std::string bytes;
    for (const char16_t unit : utf16OfUtf8(utf8)) {
        appendLittleEndian(bytes, unit, 2);
    }
    return bytes;
}

} // namespace

std::vector<std::string> encodingsOf(std::string_view utf8)
{
    // The UTF-8 bytes go in first, so the list is never empty and entry 0 is always the input
    // unchanged.
    std::vector<std::string> encodings{std::string(utf8)};
    const auto add = [&encodings](std::string bytes) {
        // A form equal to one already listed is dropped, so each byte string is searched only
        // once.
        if (std::find(encodings.begin(), encodings.end(), bytes) == encodings.end()) {
            encodings.push_back(std::move(bytes));
        }
    };
    add(toWindows1251(utf8));
    // Malformed UTF-8 gets no UTF-16 form, but its raw bytes and Windows-1251 form are still
    // listed.
    if (isWellFormedUtf8(utf8)) {
        add(utf16LittleEndian(utf8));
    }
    return encodings;
}

bool holdsText(std::string_view bytes, std::string_view utf8)
{
    const std::vector<std::string> encodings = encodingsOf(utf8);
    // A program file is megabytes long and is searched for some sixty texts.
    return std::any_of(encodings.begin(), encodings.end(), [bytes](const std::string& encoded) {
        const std::boyer_moore_horspool_searcher searcher(encoded.begin(), encoded.end());
        return std::search(bytes.begin(), bytes.end(), searcher) != bytes.end();
    });
}

TextAt findAny(std::string_view bytes, const std::vector<std::string>& encoded, std::size_t from)
{
    // Starts as 'not found', at bytes.size() with length 0; any real match lies before that
    // position and replaces it.
    TextAt first{bytes.size(), 0};
    for (const std::string& text : encoded) {
        const std::boyer_moore_horspool_searcher searcher(text.begin(), text.end());
        const auto found =
            std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), searcher);
        const auto at = static_cast<std::size_t>(found - bytes.begin());
        // The comparison is strict, so when two texts start at the same place the one earlier in
        // the list is kept.
        if (found != bytes.end() && at < first.at) {
            first = {at, text.size()};
        }
    }
    return first;
}

} // namespace zeltir::maker

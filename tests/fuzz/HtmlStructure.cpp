/*
 * Checks the structure of a generated standings page with a small scanner, and undoes the page's
 * entities for comparing cell text. pageStructureViolation takes text and tags in turn. It tests
 * text with goodHtmlText and tags with goodName and goodAttributes, and keeps a stack of open
 * elements that each closing tag must match. unescaped reverses exactly the five entities
 * kEntities lists.
 */
#include "HtmlStructure.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zeltir::testing {
namespace {

// The order matters: unescaped maps each entry to the letter at the same index in its own table.
constexpr std::array<std::string_view, 5> kEntities = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
// These elements are never pushed on the open stack, so they need no closing tag.
constexpr std::array<std::string_view, 3> kVoidElements = {"meta", "col", "br"};

// Text between tags: no markup character left bare, no entity but the five the page uses, and
// no control character HTML does not allow.
bool goodHtmlText(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // '<' is not tested here because the caller splits text at it; attribute values test it on
        // their own. Tab, LF and CR are the only control bytes allowed.
        if (text[at] == '>' || text[at] == '"' || byte == 0x7f ||
            (byte < 0x20 && text[at] != '\t' && text[at] != '\n' && text[at] != '\r')) {
            return false;
        }
        // 0xC2 followed by a byte below 0xA0 is the UTF-8 form of a C1 control character.
        if (byte == 0xc2 && at + 1 < text.size() &&
            static_cast<unsigned char>(text[at + 1]) < 0xa0) {
            return false; // U+0080 to U+009F
        }
        // A bare '&', or an entity such as "&amp" without its semicolon, fails.
        if (text[at] == '&' && std::none_of(kEntities.begin(), kEntities.end(), [&](auto entity) {
                return text.substr(at).starts_with(entity);
            })) {
            return false;
        }
    }
    return true;
}

// A name is one or more ASCII letters, digits or hyphens.
bool goodName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-';
    });
}

// `name="value"` pairs, each after one space.
bool goodAttributes(std::string_view attributes)
{
    // Each pass consumes one ` name="value"`. For example, ` class="place"` gives the name "class"
    // and the value "place". A name with a space in it fails goodName.
    while (!attributes.empty()) {
        const std::size_t equals = attributes.find('=');
        if (!attributes.starts_with(' ') || equals == std::string_view::npos ||
            !goodName(attributes.substr(1, equals - 1)) || attributes.size() < equals + 2 ||
            attributes[equals + 1] != '"') {
            return false;
        }
        attributes.remove_prefix(equals + 2);
        const std::size_t end = attributes.find('"');
        if (end == std::string_view::npos || !goodHtmlText(attributes.substr(0, end)) ||
            attributes.substr(0, end).find('<') != std::string_view::npos) {
            return false;
        }
        attributes.remove_prefix(end + 1);
    }
    return true;
}

} // namespace

std::string pageStructureViolation(std::string_view page)
{
    std::vector<std::string_view> open;
    std::size_t at = 0;
    while (at < page.size()) {
        const std::size_t tagAt = page.find('<', at);
        // When no '<' is left, tagAt - at wraps around, but substr clamps it, so the remaining
        // tail of the page is still checked.
        if (!goodHtmlText(page.substr(at, tagAt - at))) {
            return "bare text at byte " + std::to_string(at);
        }
        if (tagAt == std::string_view::npos) {
            break;
        }
        const std::size_t tagEnd = page.find('>', tagAt);
        if (tagEnd == std::string_view::npos) {
            return "a tag is never ended";
        }
        std::string_view tag = page.substr(tagAt + 1, tagEnd - tagAt - 1);
        at = tagEnd + 1;
        if (tag.starts_with('/')) {
            // A closing tag must match the innermost open element. In "<tr><td></tr>" the scan
            // stops at </tr>.
            if (open.empty() || open.back() != tag.substr(1)) {
                return "</" + std::string(tag.substr(1)) + "> closes what it did not open";
            }
            open.pop_back();
            continue;
        }
        // A slash at the end, as in "<br/>", is dropped before the name and attributes are
        // checked.
        const bool selfClosed = tag.ends_with('/');
        if (selfClosed) {
            tag.remove_suffix(1);
        }
        const std::string_view name = tag.substr(0, tag.find(' '));
        // The doctype is accepted only in exactly this form, without the name and attribute
        // checks.
        if (tag == "!DOCTYPE html") {
            continue;
        }
        if (!goodName(name) || !goodAttributes(tag.substr(name.size()))) {
            return "a bad tag <" + std::string(tag) + ">";
        }
        // The scan jumps to "</style>", so the style sheet text is never checked; that closing tag
        // then pops "style". If there is no "</style>", at becomes npos and the loop ends with
        // style still open.
        if (name == "style") {
            at = page.find("</style>", at);
        }
        if (!selfClosed &&
            std::find(kVoidElements.begin(), kVoidElements.end(), name) == kVoidElements.end()) {
            open.push_back(name);
        }
    }
    // Only the innermost unclosed element is named.
    return open.empty() ? "" : "<" + std::string(open.back()) + "> is never closed";
}

// After a match, at moves on by the entity's length minus one, and the loop's ++at steps past the
// rest. For example, "&lt;b" gives "<b". A '&' that begins no known entity is copied as it stands.
std::string unescaped(std::string_view text)
{
    static constexpr std::array<std::string_view, 5> kLetters = {"&", "<", ">", "\"", "'"};
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto entity = std::find_if(kEntities.begin(), kEntities.end(),
                                         [&](auto e) { return text.substr(at).starts_with(e); });
        if (text[at] == '&' && entity != kEntities.end()) {
            out += kLetters[static_cast<std::size_t>(entity - kEntities.begin())];
            at += entity->size() - 1;
        } else {
            out += text[at];
        }
    }
    return out;
}

} // namespace zeltir::testing

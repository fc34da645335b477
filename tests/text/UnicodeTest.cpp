/*
 * Checks the text library's UTF-8 and UTF-16 readers and writers against glibc's iconv as the
 * reference. A fixed list of named cases, plus every sequence of up to four boundary bytes, is fed
 * to each reader. iconv's verdict decides whether a reader must accept the text and which
 * characters it must yield. Text cut at its end and UTF-16 input are checked the same way, with
 * UTF-16 also written back as UTF-8.
 */
#include "Unicode.h"

#include "Iconv.h"
#include "Windows1251.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace zeltir {
namespace {

using testing::Iconv;

// One input to the readers; what names it in failure messages.
struct Utf8Case
{
    const char* what;
    std::string bytes;
};

// The cases every reader is held to; whether each is well formed, and what it holds, is iconv's
// answer, not written here.
std::vector<Utf8Case> utf8Cases()
{
    std::vector<Utf8Case> cases = {
        {"empty", ""},
        {"ASCII", "Этап"},
        {"Cyrillic", "\xd0\xad\xd1\x82"},
        {"three bytes", "\xe2\x84\x96"},
        {"four bytes, the last character", "\xf4\x8f\xbf\xbf"},
        {"Windows-1251 letters", "\xdd\xf2\xe0\xef"},
        {"stray continuation byte", "a\x80"},
        {"cut two-byte sequence", "\xd0"},
        {"cut three-byte sequence", "\xe2\x84"},
        {"lead byte followed by ASCII", "\xd0\x41"},
        {"overlong two bytes", "\xc0\xaf"},
        {"overlong two bytes, highest", "\xc1\xbf"},
        {"overlong three bytes", "\xe0\x9f\xbf"},
        {"overlong four bytes", "\xf0\x8f\xbf\xbf"},
        {"surrogate", "\xed\xa0\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80"},
        {"five-byte lead", "\xf8\x88\x80\x80\x80"},
        {"byte FF", "\xff"},
    };
    // And the bytes where the rules of UTF-8 change, in every sequence of up to four of them.
    const std::string edges("\x00\x41\x7f\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xdf\xe0\xe1\xec"
                            "\xed\xee\xef\xf0\xf1\xf3\xf4\xf5\xf8\xff",
                            26);
    // The edges string above has an explicit length of 26 because it starts with a zero byte,
    // which would otherwise end it. Starting from one empty prefix, each pass extends every
    // sequence of the previous length by every edge byte: 26 + 676 + 17576 + 456976 = 475254
    // boundary cases.
    std::vector<std::string> sequences{""};
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& start : sequences) {
            for (const char edge : edges) {
                longer.push_back(start + edge);
                cases.push_back({"boundary bytes", longer.back()});
            }
        }
        // Only sequences of the current length seed the next pass; shorter ones are already in
        // cases.
        sequences = std::move(longer);
    }
    return cases;
}

// Reads iconv's UTF-32LE output as code points by copying its bytes; the length must be a multiple
// of four.
std::u32string utf32(const std::string& bytes)
{
    std::u32string points(bytes.size() / 4, U'\0');
    std::memcpy(points.data(), bytes.data(), bytes.size());
    return points;
}

// Reads iconv's UTF-16LE output as code units by copying its bytes; the length must be even.
std::u16string utf16(const std::string& bytes)
{
    std::u16string units(bytes.size() / 2, u'\0');
    std::memcpy(units.data(), bytes.data(), bytes.size());
    return units;
}

// The raw bytes of UTF-16 units, two per unit, in the form iconv takes them.
std::string bytesOf(std::u16string_view units)
{
    return {reinterpret_cast<const char*>(units.data()), units.size() * 2};
}

// One code point written as UTF-8 by the library under test, so each character can be passed to
// convertCharacter alone.
std::string utf8Of(char32_t point)
{
    std::string text;
    appendUtf8(text, point);
    return text;
}

TEST(Unicode, EveryReaderTakesJustWhatIconvTakes)
{
    Iconv toUtf32("UTF-32LE", "UTF-8");
    Iconv toUtf16("UTF-16LE", "UTF-8");
    Iconv toWindows1251Page("WINDOWS-1251", "UTF-8");
    for (const Utf8Case& c : utf8Cases()) {
        // iconv's UTF-32 output is the expected result; nothing means the case is malformed.
        const std::optional<std::string> expected = toUtf32.convert(c.bytes);
        const std::string where = std::string(c.what) + ": " + ::testing::PrintToString(c.bytes);

        EXPECT_EQ(isWellFormedUtf8(c.bytes), expected.has_value()) << where;
        EXPECT_EQ(codePoints(c.bytes), expected ? std::optional(utf32(*expected)) : std::nullopt)
            << where;

        // Character by character: the same characters, and the bytes covered once each.
        std::u32string read;
        bool allWellFormed = true;
        std::size_t at = 0;
        // Walks the text with decodeUtf8, each step starting where the last character ended.
        while (at < c.bytes.size()) {
            const Utf8Character character = decodeUtf8(c.bytes, at);
            // A zero length would never advance at, so the test stops here instead of looping.
            ASSERT_GE(character.length, 1u) << where;
            allWellFormed = allWellFormed && character.wellFormed;
            read += character.point;
            at += character.length;
        }
        // The lengths must add up to the text exactly, with no byte skipped or counted twice.
        EXPECT_EQ(at, c.bytes.size()) << where;
        EXPECT_EQ(allWellFormed, expected.has_value()) << where;

        const std::u16string units = utf16OfUtf8(c.bytes);
        if (expected) {
            EXPECT_EQ(read, utf32(*expected)) << where;
            // The dereference relies on iconv accepting into UTF-16 whatever it accepted into
            // UTF-32.
            EXPECT_EQ(units, utf16(*toUtf16.convert(c.bytes))) << where;
            EXPECT_EQ(utf8OfUtf16(units), c.bytes) << where;
            // A character the code page lacks is one "?".
            std::string page;
            // Builds the expected Windows-1251 text one decoded character at a time, each missing
            // one becoming "?".
            for (const char32_t point : read) {
                page += toWindows1251Page.convertCharacter(utf8Of(point));
            }
            EXPECT_EQ(toWindows1251(c.bytes), page) << where;
        } else {
            // Malformed text must show at least one replacement in each output: U+FFFD when
            // decoded or in UTF-16, and "?" in the code page.
            EXPECT_NE(read.find(kReplacementCharacter), std::u32string::npos) << where;
            EXPECT_NE(units.find(u'\xfffd'), std::u16string::npos) << where;
            EXPECT_NE(toWindows1251(c.bytes).find('?'), std::string::npos) << where;
        }
    }
}

TEST(Unicode, HoldsBackOnlyACharacterCutAtTheEnd)
{
    // Every cut of well-formed text keeps the whole characters before it.
    const std::string text = "aЖ№\xf0\x9f\x98\x80z";
    // Byte offsets where each character of text begins, and its end at 11: the characters take
    // one, two, three, four and one bytes.
    const std::vector<std::size_t> starts{0, 1, 3, 6, 10, 11};
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        std::size_t whole = 0;
        // whole becomes the last start at or before the cut; a cut of 8, inside the four-byte
        // character, expects 6, and a cut of 6 also expects 6.
        for (const std::size_t start : starts) {
            if (start <= cut) {
                whole = start;
            }
        }
        const bool atBoundary = whole == cut;
        EXPECT_EQ(lengthBeforeCutCharacter(std::string_view(text).substr(0, cut)),
                  atBoundary ? cut : whole)
            << cut;
    }
    // Bytes that could never have become a character are not held back.
    for (const char* bytes : {"a\xc0", "a\xe0\x80", "a\xed\xa0", "a\xf4\x90", "a\x80"}) {
        // Each of these ends in bytes that no continuation could make well formed, so the whole
        // length is kept.
        EXPECT_EQ(lengthBeforeCutCharacter(bytes), std::strlen(bytes)) << bytes;
    }
}

TEST(Unicode, Utf16ReadsAsIconvReadsIt)
{
    // The code units where UTF-16's rules change, in every sequence of up to three.
    Iconv toUtf8("UTF-8", "UTF-16LE");
    // Thirteen units; with up to three of them, 13 + 169 + 2197 = 2379 sequences, each checked as
    // soon as it is built.
    const std::u16string edges = u"\x0041\x007f\x0080\x07ff\x0800\xd7ff\xd800\xdbff\xdc00\xdfff"
                                 u"\xe000\xfffd\xffff";
    std::vector<std::u16string> sequences{u""};
    for (int length = 1; length <= 3; ++length) {
        std::vector<std::u16string> longer;
        for (const std::u16string& start : sequences) {
            for (const char16_t edge : edges) {
                longer.push_back(start + edge);
                const std::u16string& units = longer.back();
                const std::optional<std::string> expected = toUtf8.convert(bytesOf(units));
                const std::string text = utf8OfUtf16(units);
                // Whatever the UTF-16 input, the UTF-8 written must be well formed.
                EXPECT_TRUE(isWellFormedUtf8(text));
                if (expected) {
                    EXPECT_EQ(text, *expected);
                } else {
                    // A lone surrogate is one U+FFFD.
                    EXPECT_NE(text.find("\xef\xbf\xbd"), std::string::npos);
                }
            }
        }
        sequences = std::move(longer);
    }
}

} // namespace
} // namespace zeltir

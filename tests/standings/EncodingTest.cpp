/*
 * Checks isWellFormedUtf8 against a table of labelled byte strings, each marked as expected to
 * pass or fail. The table covers complete sequences of one to four bytes, stray and cut bytes,
 * overlong forms, a surrogate, a value past the last code point and lead bytes that never start a
 * sequence.
 */
#include "Encoding.h"

#include <gtest/gtest.h>

namespace zeltir::standings {
namespace {

struct Utf8Case
{
    const char* what;
    std::string bytes;
    bool wellFormed;
};

TEST(Encoding, TellsWellFormedUtf8FromEverythingElse)
{
    const std::vector<Utf8Case> cases = {
        {"empty", "", true},
        {"ASCII", "Этап", true},
        {"Cyrillic", "\xd0\xad\xd1\x82", true},
        {"three bytes", "\xe2\x84\x96", true},
        {"four bytes, the last character", "\xf4\x8f\xbf\xbf", true},
        {"Windows-1251 letters", "\xdd\xf2\xe0\xef", false},
        {"stray continuation byte", "a\x80", false},
        {"cut two-byte sequence", "\xd0", false},
        {"cut three-byte sequence", "\xe2\x84", false},
        {"lead byte followed by ASCII", "\xd0\x41", false},
        {"overlong two bytes", "\xc0\xaf", false},
        {"overlong two bytes, highest", "\xc1\xbf", false},
        {"overlong three bytes", "\xe0\x9f\xbf", false},
        {"overlong four bytes", "\xf0\x8f\xbf\xbf", false},
        {"surrogate", "\xed\xa0\x80", false},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
        {"five-byte lead", "\xf8\x88\x80\x80\x80", false},
        {"byte FF", "\xff", false},
    };
    for (const Utf8Case& c : cases) {
        // The label goes into the failure message, so a wrong verdict names its case rather than
        // printing raw bytes.
        EXPECT_EQ(isWellFormedUtf8(c.bytes), c.wellFormed) << c.what;
    }
}

} // namespace
} // namespace zeltir::standings

#include "Windows1251.h"

#include "Iconv.h"
#include "Unicode.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace {

using testing::Iconv;

std::string utf8(char32_t point)
{
    std::string text;
    appendUtf8(text, point);
    return text;
}

TEST(Windows1251, WritesEveryCodePointAsIconvDoes)
{
    Iconv iconv("WINDOWS-1251", "UTF-8");
    int differences = 0;
    for (char32_t point = 0; point <= 0x10ffff && differences < 10; ++point) {
        if (point >= 0xd800 && point <= 0xdfff) {
            continue;
        }
        const std::string character = utf8(point);
        if (toWindows1251(character) != iconv.convertCharacter(character)) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(point);
            ++differences;
        }
    }
}

TEST(Windows1251, ReadsEveryByteAsIconvDoes)
{
    Iconv iconv("UTF-8", "WINDOWS-1251");
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(fromWindows1251(text), iconv.convert(text).value_or("\xef\xbf\xbd"))
            << "byte " << byte;
    }
    EXPECT_EQ(fromWindows1251(toWindows1251("Ёж №1, абв")), "Ёж №1, абв");
}

TEST(Windows1251, MarksEachMaximalSubpartThatIsNotUtf8WithOneQuestionMark)
{
    const struct
    {
        std::string utf8;
        std::string expected;
    } cases[]{
        {"a\x80"
         "b\xd0",
         "a?b?"}, // a stray continuation byte, a sequence cut at the end
        {"\xe4"
         "ab",
         "?ab"},                            // a lead byte without its continuation
        {"\xe2\x84|\xf0\x9f\x98|", "?|?|"}, // sequences begun well and cut: one each
        // Overlong forms, a surrogate, past U+10FFFF, no UTF-8 lead: no start of a well-formed
        // sequence, so each byte.
        {"\xc0\x80|\xe0\x80\xaf|\xf0\x80\x80\xaf", "??|???|????"},
        {"\xed\xa0\x80|\xf4\x90\x80\x80|\xf8\x88", "???|????|??"},
        {"x中y😀z", "x?y?z"}, // characters the code page lacks
    };
    for (const auto& example : cases) {
        EXPECT_EQ(toWindows1251(example.utf8), example.expected);
    }
}

} // namespace
} // namespace zeltir

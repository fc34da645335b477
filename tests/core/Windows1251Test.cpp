/*
 * Checks the Windows-1251 conversions against the system's iconv as an oracle. Every Unicode
 * scalar value is encoded with utf8(), converted both ways, and compared, with iconv's refusals
 * mapped to "?". Every single byte is decoded and compared in the same way. Hand-written malformed
 * inputs check that each bad sequence becomes exactly one '?'.
 */
#include "Windows1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace zeltir {
namespace {

// The system's converter, the oracle for the fixed table. Empty when it refuses the input.
class Iconv
{
  public:
    // iconv_open signals failure with (iconv_t)-1. EXPECT_NE reports it without stopping the test.
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from))
    {
        EXPECT_NE(handle_, reinterpret_cast<iconv_t>(-1)) << "iconv lacks " << from << " to " << to;
    }
    ~Iconv() { iconv_close(handle_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    std::string convert(std::string input)
    {
        // Eight bytes hold the output for the single character each call converts.
        char output[8];
        char* in = input.data();
        std::size_t inLeft = input.size();
        char* out = output;
        std::size_t outLeft = sizeof output;
        // Passing null input resets the handle's shift state, so one conversion cannot affect the
        // next.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        // On a refusal the result is empty, which the tests turn into their own placeholder.
        if (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            return {};
        }
        // The bytes written are the distance out advanced from the start of the buffer.
        return std::string(output, static_cast<std::size_t>(out - output));
    }

  private:
    iconv_t handle_;
};

// Standard UTF-8 by range. For example, U+0416 (0x416) is under 0x800, so it gives 0xc0 | 0x10 =
// 0xd0 and 0x80 | 0x16 = 0x96.
std::string utf8(char32_t point)
{
    std::string text;
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xc0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xe0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (point & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3f));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (point & 0x3f));
    }
    return text;
}

TEST(Windows1251, WritesEveryCodePointAsIconvDoes)
{
    Iconv iconv("WINDOWS-1251", "UTF-8");
    int differences = 0;
    // Stops after 10 differences, so one broken range cannot flood the output.
    for (char32_t point = 0; point <= 0x10ffff && differences < 10; ++point) {
        // Surrogates are not scalar values and have no valid UTF-8 form.
        if (point >= 0xd800 && point <= 0xdfff) {
            continue;
        }
        const std::string character = utf8(point);
        const std::string expected = iconv.convert(character);
        // Where iconv refuses a character, toWindows1251 must give "?".
        if (toWindows1251(character) != (expected.empty() ? "?" : expected)) {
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
        const std::string expected = iconv.convert(text);
        // Where iconv refuses a byte, fromWindows1251 must give the fixed three-byte replacement.
        EXPECT_EQ(fromWindows1251(text), expected.empty() ? "\xef\xbf\xbd" : expected)
            << "byte " << byte;
    }
    // Text the code page covers must survive a round trip unchanged.
    EXPECT_EQ(fromWindows1251(toWindows1251("Ёж №1, абв")), "Ёж №1, абв");
}

TEST(Windows1251, MarksWhatIsNotUtf8WithOneQuestionMarkEach)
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
         "?ab"},                                             // a lead byte without its continuation
        {"\xc0\x80|\xe0\x80\xaf|\xf0\x80\x80\xaf", "?|?|?"}, // overlong forms
        {"\xed\xa0\x80|\xf4\x90\x80\x80|\xf8\x88", "?|?|?"}, // a surrogate, past U+10FFFF, no UTF-8
        {"x中y😀z", "x?y?z"},                                 // characters the code page lacks
    };
    for (const auto& example : cases) {
        // Each bad or unmappable sequence gives one '?', and the valid bytes around it are kept.
        EXPECT_EQ(toWindows1251(example.utf8), example.expected);
    }
}

} // namespace
} // namespace zeltir

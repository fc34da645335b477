#include "Encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace zeltir::standings {
namespace {

// glibc's UTF-8 decoder as a second opinion: it refuses just what the standard does.
bool iconvTakes(std::string bytes)
{
    static const iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string out(bytes.size() * 4, '\0');
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    return iconv(converter, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1) &&
           inLeft == 0;
}

TEST(Encoding, AgreesWithIconvOnEverySequenceOfBoundaryBytes)
{
    // The bytes where the rules of UTF-8 change, in every sequence of up to four of them.
    const std::string edges("\x00\x41\x7f\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xdf\xe0\xe1\xec"
                            "\xed\xee\xef\xf0\xf1\xf3\xf4\xf5\xf8\xff",
                            26);
    std::vector<std::string> sequences{""};
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& start : sequences) {
            for (const char edge : edges) {
                longer.push_back(start + edge);
                EXPECT_EQ(isWellFormedUtf8(longer.back()), iconvTakes(longer.back()))
                    << ::testing::PrintToString(longer.back());
            }
        }
        sequences = std::move(longer);
    }
}

} // namespace
} // namespace zeltir::standings

/*
 * Wraps one iconv conversion descriptor for the tests: convert turns a whole string, or reports
 * that iconv refused it, and convertCharacter maps a single character to its converted bytes or
 * "?".
 */
#include "Iconv.h"

#include <gtest/gtest.h>

namespace zeltir::testing {

Iconv::Iconv(const char* to, const char* from) : handle_(iconv_open(to, from))
{
    EXPECT_NE(handle_, reinterpret_cast<iconv_t>(-1)) << "iconv lacks " << from << " to " << to;
}

Iconv::~Iconv()
{
    iconv_close(handle_);
}

std::optional<std::string> Iconv::convert(std::string input)
{
    // Four output bytes per input byte, plus four, so even empty input gets a buffer.
    std::string output(4 * input.size() + 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    // Resets the shift state so an earlier failed call cannot affect this one.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    // Refused when iconv reports an error or leaves input unconsumed.
    if (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0) {
        return std::nullopt;
    }
    output.resize(output.size() - outLeft);
    return output;
}

std::string Iconv::convertCharacter(std::string character)
{
    const std::optional<std::string> converted = convert(std::move(character));
    // An empty conversion also counts as missing, so it gives "?".
    return converted && !converted->empty() ? *converted : "?";
}

} // namespace zeltir::testing

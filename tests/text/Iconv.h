#pragma once

#include <iconv.h>
#include <optional>
#include <string>

namespace zeltir::testing {

// glibc's converter, the second opinion the text library is checked against: it refuses just
// what the Unicode standard does. Nothing when it refuses the input.
class Iconv
{
  public:
    Iconv(const char* to, const char* from);
    ~Iconv();
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    std::optional<std::string> convert(std::string input);
    // One character in a code page, or "?" when the page lacks it (iconv drops some, such as the
    // tag characters, silently).
    std::string convertCharacter(std::string character);

  private:
    iconv_t handle_;
};

} // namespace zeltir::testing

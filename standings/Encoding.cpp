#include "Encoding.h"

#include "Windows1251.h"

#include <algorithm>
#include <iconv.h>
#include <stdexcept>

namespace zeltir::standings {
namespace {

constexpr std::string_view kReplacement = "\xef\xbf\xbd";

// One iconv conversion, opened once per thread: opening one costs more than checking a line.
class Converter
{
  public:
    explicit Converter(const char* from) : handle_(iconv_open("UTF-8", from))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv has no conversion from ") + from);
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts everything straight into the result, each byte iconv refuses becoming U+FFFD;
    // with `untilRefused`, stops at the first such byte.
    DecodedText convert(std::string_view bytes, bool untilRefused = false)
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        DecodedText result;
        // No byte of these encodings grows beyond three bytes of UTF-8.
        result.utf8.resize(bytes.size() * 3);
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* out = result.utf8.data();
        std::size_t outLeft = result.utf8.size();
        while (inLeft > 0) {
            if (iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) {
                break;
            }
            result.complete = false;
            if (untilRefused) {
                break;
            }
            // The replacement is as long as the three bytes kept for the refused byte.
            out = std::copy(kReplacement.begin(), kReplacement.end(), out);
            outLeft -= kReplacement.size();
            ++in;
            --inLeft;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        result.utf8.resize(result.utf8.size() - outLeft);
        return result;
    }

  private:
    iconv_t handle_;
};

} // namespace

DecodedText fromWindows1251(std::string_view bytes)
{
    // 0x98 is the one byte the code page leaves without a character.
    return {zeltir::fromWindows1251(bytes), bytes.find('\x98') == std::string_view::npos};
}

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isWellFormedUtf8(std::string_view bytes)
{
    // glibc's UTF-8 decoder refuses stray continuation bytes, cut and overlong sequences and
    // surrogates, so a clean pass through it means well-formed text.
    thread_local Converter converter("UTF-8");
    return converter.convert(bytes, true).complete;
}

std::size_t characterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

} // namespace zeltir::standings

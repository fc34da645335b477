#include "Encoding.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace zeltir::standings {
namespace {

constexpr std::string_view kReplacement = "\xef\xbf\xbd";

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

    // Converts everything; each byte iconv refuses becomes U+FFFD.
    DecodedText convert(std::string_view bytes)
    {
        DecodedText result;
        result.utf8.reserve(bytes.size() * 2);
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        while (inLeft > 0) {
            char buffer[512];
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t converted = iconv(handle_, &in, &inLeft, &out, &outLeft);
            result.utf8.append(buffer, static_cast<std::size_t>(out - buffer));
            if (converted == static_cast<std::size_t>(-1) && errno != E2BIG) {
                result.utf8 += kReplacement;
                result.complete = false;
                ++in;
                --inLeft;
                iconv(handle_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return result;
    }

  private:
    iconv_t handle_;
};

} // namespace

DecodedText fromWindows1251(std::string_view bytes)
{
    Converter converter("WINDOWS-1251");
    return converter.convert(bytes);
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
    Converter converter("UTF-8");
    return converter.convert(bytes).complete;
}

std::size_t characterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

} // namespace zeltir::standings

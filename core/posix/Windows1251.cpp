#include "ResultLine.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace zeltir {
namespace {

class Converter
{
  public:
    Converter() : handle_(iconv_open("WINDOWS-1251", "UTF-8"))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("iconv has no UTF-8 to WINDOWS-1251 conversion");
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string convert(std::string_view utf8)
    {
        std::string out;
        out.reserve(utf8.size());
        char* in = const_cast<char*>(utf8.data());
        std::size_t inLeft = utf8.size();
        while (inLeft > 0) {
            char buffer[256];
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // Unconvertible or malformed: one "?" for the whole character, then go on.
                const std::size_t skip = invalidLength(in, inLeft);
                out += '?';
                in += skip;
                inLeft -= skip;
                iconv(handle_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

  private:
    // The bytes of the character iconv refused: its lead byte and the continuation bytes that
    // follow it, never more than a UTF-8 sequence of that lead can hold.
    static std::size_t invalidLength(const char* at, std::size_t left)
    {
        const auto lead = static_cast<unsigned char>(at[0]);
        const std::size_t expected = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        std::size_t length = 1;
        while (length < expected && length < left &&
               (static_cast<unsigned char>(at[length]) & 0xc0) == 0x80) {
            ++length;
        }
        return length;
    }

    iconv_t handle_;
};

} // namespace

std::string toWindows1251(std::string_view utf8)
{
    Converter converter;
    return converter.convert(utf8);
}

} // namespace zeltir

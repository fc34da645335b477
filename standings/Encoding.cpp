#include "Encoding.h"

#include "Windows1251.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace zeltir::standings {

namespace {

// Each byte's UTF-8 form in the low three bytes, as many as it takes, and that length in the
// high byte: made once from the core's code page, which holds the page's one definition.
using DecodeTable = std::array<std::uint32_t, 256>;

DecodeTable makeDecodeTable()
{
    DecodeTable table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        const std::string utf8 = zeltir::fromWindows1251(std::string(1, static_cast<char>(byte)));
        std::uint32_t entry = static_cast<std::uint32_t>(utf8.size()) << 24;
        for (std::size_t at = 0; at < utf8.size(); ++at) {
            entry |= static_cast<std::uint32_t>(static_cast<unsigned char>(utf8[at])) << (8 * at);
        }
        table[byte] = entry;
    }
    return table;
}

const DecodeTable kDecodeTable = makeDecodeTable();

} // namespace

char* writeWindows1251AsUtf8(std::string_view bytes, char* out)
{
    // Each character is written as the four bytes of its entry, first byte lowest, of which the
    // next character writes over the rest.
    static_assert(std::endian::native == std::endian::little);
    const auto writeOne = [&out](char byte) {
        const std::uint32_t entry = kDecodeTable[static_cast<unsigned char>(byte)];
        std::memcpy(out, &entry, sizeof entry);
        out += entry >> 24;
    };
    // Four at a time, so that the loop's own count costs less than the characters.
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    for (; end - at >= 4; at += 4) {
        writeOne(at[0]);
        writeOne(at[1]);
        writeOne(at[2]);
        writeOne(at[3]);
    }
    for (; at != end; ++at) {
        writeOne(*at);
    }
    return out;
}

std::string_view decodeWindows1251(std::string_view bytes, std::string& buffer)
{
    const std::size_t room = 3 * bytes.size() + 1;
    if (buffer.size() < room) {
        buffer.resize(room);
    }
    const char* end = writeWindows1251AsUtf8(bytes, buffer.data());
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

DecodedText fromWindows1251(std::string_view bytes)
{
    std::string buffer;
    const std::size_t size = decodeWindows1251(bytes, buffer).size();
    buffer.resize(size);
    // 0x98 is the one byte the code page leaves without a character.
    return {std::move(buffer), bytes.find('\x98') == std::string_view::npos};
}

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::size_t controlCharacterLength(std::string_view utf8)
{
    if (utf8.empty()) {
        return 0;
    }
    const Utf8Character character = decodeUtf8(utf8, 0);
    const char32_t c = character.point;
    const bool control = c < 0x20 || (c >= 0x7f && c < 0xa0);
    return character.wellFormed && control ? character.length : 0;
}

} // namespace zeltir::standings

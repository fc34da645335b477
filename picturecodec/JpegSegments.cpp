/*
 * Walks a JPEG's segments starting just after its two-byte start marker. Each step reads the
 * big-endian length, hands over the body that follows, and moves past both the marker and the
 * length.
 */
#include "JpegSegments.h"

namespace zeltir::pictures {

void forEachJpegSegment(
    std::string_view file,
    const std::function<bool(unsigned char marker, std::string_view body)>& visit)
{
    constexpr unsigned char kStartOfScan = 0xda;
    constexpr unsigned char kEndOfImage = 0xd9;
    std::size_t at = 2;
    while (at + 4 <= file.size() && file[at] == '\xff') {
        const auto marker = static_cast<unsigned char>(file[at + 1]);
        if (marker == kStartOfScan || marker == kEndOfImage) {
            return;
        }
        const std::size_t length =
            static_cast<std::size_t>(static_cast<unsigned char>(file[at + 2])) << 8 |
            static_cast<unsigned char>(file[at + 3]);
        // The length counts its own two bytes, so a value below 2 is invalid. The subtraction
        // cannot wrap because at + 4 <= size: at 20 in a 30-byte file, a length of up to 8 is
        // allowed.
        if (length < 2 || file.size() - at - 2 < length) {
            return;
        }
        if (!visit(marker, file.substr(at + 4, length - 2))) {
            return;
        }
        at += 2 + length;
    }
}

} // namespace zeltir::pictures

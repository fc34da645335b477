/*
 * Reads the EXIF orientation a JPEG's APP1 segment or a PNG's eXIf chunk holds, and turns a
 * decoded picture by it. Both formats end in orientationIn, which finds the orientation tag in the
 * first directory of a TiffBlock. pngOrientation walks the chunks through a read callback, so
 * bytes held whole (storedOrientation) and a file read piecemeal (pngFileOrientation) share one
 * walk. Any failure along the way gives the default, upright Orientation.
 */
#include "Orientation.h"

#include "JpegSegments.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace zeltir::pictures {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;

// The tag's values 1 … 8, in order.
constexpr std::array<Orientation, 8> kTagValues = {
    {{0, false}, {0, true}, {2, false}, {2, true}, {1, true}, {1, false}, {3, true}, {3, false}}};

// Reads numbers of a TIFF block in its own byte order; nullopt past its end.
class TiffBlock
{
  public:
    explicit TiffBlock(std::string_view bytes) : bytes_(bytes)
    {
        // Anything but "MM" is read little-endian; valid() then refuses a start that is neither.
        bigEndian_ = bytes.starts_with("MM");
    }

    bool valid() const
    {
        return (bytes_.starts_with("II") || bytes_.starts_with("MM")) && number(2, 2) == 42;
    }

    std::optional<std::uint32_t> number(std::size_t at, int bytes) const
    {
        // Checked as the bytes left after at, so at + bytes is never computed and cannot wrap.
        if (at > bytes_.size() || bytes_.size() - at < static_cast<std::size_t>(bytes)) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            // Little-endian "\x34\x12" takes byte 1 first, then byte 0, giving 0x1234.
            const int from = bigEndian_ ? i : bytes - 1 - i;
            value = (value << 8) |
                    static_cast<unsigned char>(bytes_[at + static_cast<std::size_t>(from)]);
        }
        return value;
    }

  private:
    std::string_view bytes_;
    bool bigEndian_ = false;
};

std::optional<Orientation> orientationIn(const TiffBlock& tiff)
{
    if (!tiff.valid()) {
        return std::nullopt;
    }
    // Offset 4 holds the first directory's offset from the block's start; a directory past the end
    // gives no count and the loop never runs.
    const std::optional<std::uint32_t> firstDirectory = tiff.number(4, 4);
    const std::optional<std::uint32_t> entries =
        firstDirectory ? tiff.number(*firstDirectory, 2) : std::nullopt;
    for (std::uint32_t i = 0; entries && i < *entries; ++i) {
        // Each entry is 12 bytes: tag, type, count and value. A directory at 8 has its second
        // entry at 8 + 2 + 12 = 22.
        const std::size_t entry = *firstDirectory + 2 + 12 * static_cast<std::size_t>(i);
        // A SHORT value sits in the first two bytes of the entry's value field, at entry + 8. An
        // entry of this tag but another type is passed over.
        if (tiff.number(entry, 2) == kOrientationTag && tiff.number(entry + 2, 2) == kShortType) {
            const std::optional<std::uint32_t> value = tiff.number(entry + 8, 2);
            if (value && *value >= 1 && *value <= kTagValues.size()) {
                return kTagValues[*value - 1];
            }
            // A value of 0 or over 8 ends the search with no orientation, so the picture is read
            // upright.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A PNG's EXIF block is the body of its eXIf chunk, a TIFF block as a JPEG's is. read(at, count)
// gives the file's bytes from at, fewer at its end.
template <typename Read> Orientation pngOrientation(Read read, std::uint64_t size)
{
    constexpr std::uint64_t kSignature = 8;
    // Each chunk takes 12 bytes besides its body: length, type and CRC.
    for (std::uint64_t at = kSignature; size - at >= 12;) {
        const std::string head = read(at, 8);
        if (head.size() < 8) {
            break;
        }
        std::uint32_t length = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            length = length << 8 | static_cast<unsigned char>(head[i]);
        }
        const std::string_view type = std::string_view(head).substr(4, 4);
        // Compared against the bytes left less 12, so a length near the 32-bit limit cannot
        // overflow; a chunk running past the file ends the walk.
        if (length > size - at - 12) {
            break;
        }
        if (type == "eXIf") {
            return orientationIn(TiffBlock(read(at + 8, length))).value_or(Orientation{});
        }
        if (type == "IEND") {
            break;
        }
        // For example, the header chunk at 8 with length 13 puts the next chunk at 8 + 12 + 13 =
        // 33.
        at += 12 + length;
    }
    return {};
}

} // namespace

Orientation storedOrientation(std::string_view file)
{
    if (file.starts_with("\x89PNG\r\n\x1a\n")) {
        return pngOrientation(
            [file](std::uint64_t at, std::size_t count) {
                return std::string(file.substr(static_cast<std::size_t>(at), count));
            },
            file.size());
    }
    if (!file.starts_with("\xff\xd8")) {
        return {};
    }
    constexpr unsigned char kApp1 = 0xe1;
    constexpr std::string_view kExif("Exif\0\0", 6);
    Orientation orientation;
    // Returning false stops the walk, so the first Exif APP1 segment decides even when it has no
    // tag.
    forEachJpegSegment(file, [&](unsigned char marker, std::string_view body) {
        if (marker == kApp1 && body.starts_with(kExif)) {
            orientation =
                orientationIn(TiffBlock(body.substr(kExif.size()))).value_or(Orientation{});
            return false;
        }
        return true;
    });
    return orientation;
}

Orientation pngFileOrientation(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!file || error) {
        return {};
    }
    return pngOrientation(
        [&file](std::uint64_t at, std::size_t count) {
            std::string bytes(count, '\0');
            // A short read sets eof and fail, which would make every later seekg and read fail
            // without this.
            file.clear();
            file.seekg(static_cast<std::streamoff>(at));
            file.read(bytes.data(), static_cast<std::streamsize>(count));
            // gcount gives the bytes actually read, so the string is shorter at the file's end.
            bytes.resize(static_cast<std::size_t>(file.gcount()));
            return bytes;
        },
        size);
}

Image oriented(const Image& stored, Orientation orientation)
{
    const int width = orientation.swapsSides() ? stored.height : stored.width;
    const int height = orientation.swapsSides() ? stored.width : stored.height;
    Image image{width, height, std::vector<std::uint8_t>(stored.rgb.size())};
    std::uint8_t* out = image.rgb.data();
    for (int y = 0; y < height; ++y) {
        for (int shown = 0; shown < width; ++shown) {
            // Mirroring picks the output column read from: shown column 0 takes the pixel of
            // column width - 1.
            const int x = orientation.mirrored ? width - 1 - shown : shown;
            // The stored pixel that turning by the quarter turns brings to (x, y).
            int fromX = x;
            int fromY = y;
            // For one quarter turn of a stored 4×2 picture, the output is 2×4 and its (0, 0) takes
            // stored (0, 1), the bottom-left pixel, as a clockwise turn does.
            switch (orientation.quarterTurns) {
            case 1:
                fromX = y;
                fromY = stored.height - 1 - x;
                break;
            case 2:
                fromX = stored.width - 1 - x;
                fromY = stored.height - 1 - y;
                break;
            case 3:
                fromX = stored.width - 1 - y;
                fromY = x;
                break;
            default:
                break;
            }
            // Stored rows are packed, 3 bytes a pixel with no padding.
            const std::uint8_t* from =
                stored.rgb.data() +
                (static_cast<std::size_t>(fromY) * static_cast<std::size_t>(stored.width) +
                 static_cast<std::size_t>(fromX)) *
                    3;
            out = std::copy_n(from, 3, out);
        }
    }
    return image;
}

} // namespace zeltir::pictures

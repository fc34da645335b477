/*
 * Appends the contest program to the maker's image and reads it back. The image ends with a
 * trailer: the program's SHA-256 digest, its length as 8 little-endian bytes, then kMagic.
 * carriedLength locates the program from that trailer, and both public functions rely on it.
 */
#include "CarriedProgram.h"

#include "ContentDigest.h"
#include "LittleEndian.h"

#include <algorithm>
#include <cstdint>

namespace zeltir {
namespace {

constexpr std::string_view kMagic = "ZltrPrg\x1a";
constexpr std::size_t kDigestSize = std::tuple_size_v<ContentDigest>;
constexpr std::size_t kTrailerSize = kDigestSize + 8 + kMagic.size();

// The carried bytes' length, or nothing when the image ends in no trailer that fits it.
std::optional<std::size_t> carriedLength(std::string_view image)
{
    if (image.size() < kTrailerSize || !image.ends_with(kMagic)) {
        return std::nullopt;
    }
    const std::uint64_t length = littleEndianAt(image, image.size() - kMagic.size() - 8, 8);
    // The length must fit in the bytes before the trailer, so the substr and remove_suffix that
    // use it stay in range.
    if (length > image.size() - kTrailerSize) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(length);
}

} // namespace

std::string carryProgram(std::string_view makerImage, std::string_view program)
{
    if (const std::optional<std::size_t> length = carriedLength(makerImage)) {
        // An earlier program and its trailer are cut off without a digest check, so carrying twice
        // replaces rather than stacks.
        makerImage.remove_suffix(*length + kTrailerSize);
    }
    std::string image(makerImage);
    image += program;
    const ContentDigest digest = digestContent(program);
    image.append(reinterpret_cast<const char*>(digest.data()), digest.size());
    appendLittleEndian(image, program.size(), 8);
    return image + std::string(kMagic);
}

std::optional<std::string_view> carriedProgram(std::string_view makerImage)
{
    const std::optional<std::size_t> length = carriedLength(makerImage);
    if (!length) {
        return std::nullopt;
    }
    const std::size_t trailer = makerImage.size() - kTrailerSize;
    const std::string_view program = makerImage.substr(trailer - *length, *length);
    const ContentDigest digest = digestContent(program);
    // The stored digest is compared byte by byte; any mismatch reads as no program.
    if (!std::equal(digest.begin(), digest.end(), makerImage.begin() + trailer,
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); })) {
        return std::nullopt;
    }
    return program;
}

} // namespace zeltir

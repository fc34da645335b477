/*
 * Packs contest content behind a program image and reads it back. attachTo cuts off any earlier
 * content, packs the answer table and pictures, then appends a trailer of the packed bytes'
 * digest, their length, kFormatVersion and kMagic. readContent checks the trailer through
 * contentLengthBefore, then unpackContent checks the digest and unpack walks the fields with
 * PackedReader. The pictures read back are views into the image passed in, and each failure is
 * reported as one of three ContentFault values.
 */
#include "ContentPack.h"

#include "ContentDigest.h"
#include "ContentTrailer.h"
#include "LittleEndian.h"

#include <algorithm>
#include <stdexcept>

namespace zeltir {
namespace {

// Changed whenever the packed layout changes: a program reads only its own version.
constexpr std::uint32_t kFormatVersion = 2;
constexpr std::string_view kMagic = "ZltrCnt\x1a";
static_assert(kMagic.size() == 8);

// The trailer's fields, from its start.
constexpr std::size_t kDigestAt = 0;
// The trailer holds the digest at 0, the length at 32, the version at 40 and the magic at 44, so
// the static_assert below ties kContentTrailerSize to 52.
constexpr std::size_t kLengthAt = kDigestAt + std::tuple_size_v<ContentDigest>;
constexpr std::size_t kVersionAt = kLengthAt + 8;
constexpr std::size_t kMagicAt = kVersionAt + 4;
static_assert(kMagicAt + kMagic.size() == kContentTrailerSize);

template <std::size_t N> void putBytes(std::string& out, const std::array<std::uint8_t, N>& bytes)
{
    out.append(reinterpret_cast<const char*>(bytes.data()), N);
}

// The packed layout: salt, cost (memory in KiB, passes), the stage digests, the master code's
// digest, then each picture as its length and its bytes.
template <class Bytes> std::string pack(const BasicContestContent<Bytes>& content)
{
    const AnswerTable& answers = content.answers;
    std::string out;
    putBytes(out, answers.salt);
    appendLittleEndian(out, answers.cost.memoryKiB, 4);
    appendLittleEndian(out, answers.cost.passes, 4);
    for (const AnswerDigest& digest : answers.stageDigests) {
        putBytes(out, digest);
    }
    putBytes(out, answers.masterCodeDigest);
    for (const std::string_view picture : content.pictures) {
        // Each picture's length is stored in 4 bytes, so a larger picture cannot be represented
        // and packing throws.
        if (picture.size() > UINT32_MAX) {
            throw std::invalid_argument("a picture of 4 GiB or more cannot be packed");
        }
        appendLittleEndian(out, picture.size(), 4);
        out += picture;
    }
    return out;
}

// Takes the packed fields in order; every read is checked against what is left.
class PackedReader
{
  public:
    explicit PackedReader(std::string_view packed) : rest_(packed) {}

    bool fits(std::size_t count) const { return count <= rest_.size(); }
    bool atEnd() const { return rest_.empty(); }

    // Does not check the count itself: callers ask fits first, once for the fixed part, then
    // before each picture's length and bytes.
    std::string_view take(std::size_t count)
    {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }
    std::uint32_t takeNumber() { return static_cast<std::uint32_t>(littleEndianAt(take(4), 0, 4)); }
    template <std::size_t N> void takeBytes(std::array<std::uint8_t, N>& bytes)
    {
        const std::string_view taken = take(N);
        std::copy(taken.begin(), taken.end(), bytes.begin());
    }

  private:
    std::string_view rest_;
};

// Salt, two 4-byte cost numbers, the stage digests and the master code's digest; fitting this once
// covers every read before the pictures.
constexpr std::size_t kFixedPartSize =
    kAnswerSaltSize + 4 + 4 + (kStageCount + 1) * std::tuple_size_v<AnswerDigest>;

std::variant<ContentView, ContentFault> unpack(std::string_view packed)
{
    PackedReader reader(packed);
    if (!reader.fits(kFixedPartSize)) {
        return ContentFault::Damaged;
    }
    ContentView content;
    AnswerTable& answers = content.answers;
    reader.takeBytes(answers.salt);
    answers.cost.memoryKiB = reader.takeNumber();
    answers.cost.passes = reader.takeNumber();
    for (AnswerDigest& digest : answers.stageDigests) {
        reader.takeBytes(digest);
    }
    reader.takeBytes(answers.masterCodeDigest);
    for (std::string_view& picture : content.pictures) {
        if (!reader.fits(4)) {
            return ContentFault::Damaged;
        }
        const std::uint32_t size = reader.takeNumber();
        // A length running past the packed bytes means damage.
        if (!reader.fits(size)) {
            return ContentFault::Damaged;
        }
        picture = reader.take(size);
    }
    // Leftover bytes or a cost the derivation does not accept also count as damage, so the layout
    // must match exactly.
    if (!reader.atEnd() || !isDerivationCost(answers.cost.memoryKiB, answers.cost.passes)) {
        return ContentFault::Damaged;
    }
    return content;
}

bool endsWithMagic(std::string_view image)
{
    return image.size() >= kContentTrailerSize && image.ends_with(kMagic);
}

template <class Bytes>
std::string attachTo(std::string_view programImage, const BasicContestContent<Bytes>& content)
{
    std::string_view code = programImage;
    if (endsWithMagic(programImage)) {
        // Any version's content goes: its length is where every version keeps it.
        const std::string_view trailer =
            programImage.substr(programImage.size() - kContentTrailerSize);
        // Only the length is read, so content of any version is replaced; a length longer than
        // what precedes the trailer throws instead of cutting into the code.
        const std::uint64_t length = littleEndianAt(trailer, kLengthAt, 8);
        if (length > programImage.size() - kContentTrailerSize) {
            throw std::invalid_argument("the program's old content is cut short");
        }
        code.remove_suffix(kContentTrailerSize + static_cast<std::size_t>(length));
    }
    const std::string packed = pack(content);
    std::string image(code);
    image.reserve(code.size() + packed.size() + kContentTrailerSize);
    image += packed;
    putBytes(image, digestContent(packed));
    appendLittleEndian(image, packed.size(), 8);
    appendLittleEndian(image, kFormatVersion, 4);
    image += kMagic;
    return image;
}

} // namespace

std::variant<std::uint64_t, ContentFault> contentLengthBefore(std::string_view trailer,
                                                              std::uint64_t bytesBeforeTrailer)
{
    // The checks run in order: a wrong size or magic is Missing, another version is Foreign, and
    // only then is the length checked, so another version's content is Foreign even if damaged.
    if (trailer.size() != kContentTrailerSize || !trailer.ends_with(kMagic)) {
        return ContentFault::Missing;
    }
    if (littleEndianAt(trailer, kVersionAt, 4) != kFormatVersion) {
        return ContentFault::Foreign;
    }
    const std::uint64_t length = littleEndianAt(trailer, kLengthAt, 8);
    if (length > bytesBeforeTrailer) {
        return ContentFault::Damaged;
    }
    return length;
}

std::variant<ContentView, ContentFault> unpackContent(std::string_view packed,
                                                      std::string_view trailer)
{
    // The digest covers only the packed bytes and is checked before any field is read.
    const ContentDigest digest = digestContent(packed);
    if (!std::equal(digest.begin(), digest.end(), trailer.begin() + kDigestAt,
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); })) {
        return ContentFault::Damaged;
    }
    return unpack(packed);
}

std::string attachContent(std::string_view programImage, const ContestContent& content)
{
    return attachTo(programImage, content);
}

std::string attachContent(std::string_view programImage, const ContentView& content)
{
    return attachTo(programImage, content);
}

std::variant<ContentView, ContentFault> readContent(std::string_view programImage)
{
    // An image shorter than the trailer cannot carry content.
    if (programImage.size() < kContentTrailerSize) {
        return ContentFault::Missing;
    }
    const std::size_t before = programImage.size() - kContentTrailerSize;
    const std::string_view trailer = programImage.substr(before);
    const auto length = contentLengthBefore(trailer, before);
    if (const auto* fault = std::get_if<ContentFault>(&length)) {
        return *fault;
    }
    const auto size = static_cast<std::size_t>(std::get<std::uint64_t>(length));
    // The length was checked against the bytes before the trailer, so before - size cannot go
    // below zero.
    return unpackContent(programImage.substr(before - size, size), trailer);
}

std::string_view contentFaultMessage(ContentFault fault)
{
    switch (fault) {
    case ContentFault::Missing:
        return "В программе нет заданий олимпиады, программа закрывается.";
    case ContentFault::Damaged:
        return "Содержимое олимпиады повреждено, программа закрывается.";
    case ContentFault::Foreign:
        return "Содержимое олимпиады сделано для другой версии программы, программа закрывается.";
    }
    // Reached only for a value outside the enum's three cases.
    return {};
}

} // namespace zeltir

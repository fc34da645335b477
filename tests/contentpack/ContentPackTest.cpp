#include "ContentPack.h"

#include "ContentDigest.h"
#include "ContentTrailer.h"
#include "OwnContent.h"

#include <gtest/gtest.h>
#include <numeric>

namespace zeltir {
namespace {

// Every field different from its neighbours, so a field read from the wrong place shows.
ContestContent sampleContent(char base)
{
    ContestContent content{};
    std::iota(content.answers.salt.begin(), content.answers.salt.end(), base);
    content.answers.cost = {19456, 2};
    for (std::size_t stage = 0; stage < content.answers.stageDigests.size(); ++stage) {
        content.answers.stageDigests[stage].fill(static_cast<std::uint8_t>(base + 40 + stage));
    }
    content.answers.masterCodeDigest.fill(static_cast<std::uint8_t>(base + 99));
    for (std::size_t i = 0; i < content.pictures.size(); ++i) {
        // One empty picture and one with every byte value.
        content.pictures[i] = std::string(i * 7, static_cast<char>(base + i));
    }
    for (int byte = 0; byte < 256; ++byte) {
        content.pictures[5] += static_cast<char>(byte);
    }
    return content;
}

void expectSame(const ContentView& read, const ContestContent& written)
{
    EXPECT_EQ(read.answers.salt, written.answers.salt);
    EXPECT_EQ(read.answers.cost.memoryKiB, written.answers.cost.memoryKiB);
    EXPECT_EQ(read.answers.cost.passes, written.answers.cost.passes);
    EXPECT_EQ(read.answers.stageDigests, written.answers.stageDigests);
    EXPECT_EQ(read.answers.masterCodeDigest, written.answers.masterCodeDigest);
    for (std::size_t i = 0; i < written.pictures.size(); ++i) {
        EXPECT_EQ(read.pictures[i], written.pictures[i]) << "picture " << i;
    }
}

const std::string kCode = "\x7f"
                          "ELF the program's own bytes, which no reader looks at";

ContentFault faultOf(std::string_view image)
{
    const auto read = readContent(image);
    EXPECT_TRUE(std::holds_alternative<ContentFault>(read));
    return std::holds_alternative<ContentFault>(read) ? std::get<ContentFault>(read)
                                                      : ContentFault::Missing;
}

TEST(ContentPack, WhatIsAttachedIsReadBackAfterTheUntouchedCode)
{
    const ContestContent content = sampleContent('a');
    const std::string image = attachContent(kCode, content);
    EXPECT_TRUE(image.starts_with(kCode));
    const auto read = readContent(image);
    ASSERT_TRUE(std::holds_alternative<ContentView>(read));
    expectSame(std::get<ContentView>(read), content);
}

TEST(ContentPack, AttachingAgainReplacesTheOldContent)
{
    const std::string once = attachContent(kCode, sampleContent('a'));
    const ContestContent second = sampleContent('k');
    const std::string twice = attachContent(once, second);
    EXPECT_EQ(twice, attachContent(kCode, second));
    expectSame(std::get<ContentView>(readContent(twice)), second);
}

TEST(ContentPack, NothingAttachedIsMissing)
{
    EXPECT_EQ(faultOf(""), ContentFault::Missing);
    EXPECT_EQ(faultOf(kCode), ContentFault::Missing);
    EXPECT_EQ(faultOf(std::string(kContentTrailerSize, '\0')), ContentFault::Missing);
}

// What each flipped byte of an attached image is: in the code it harms nothing; in the content,
// its digest, its length → Damaged; in the version → Foreign; in the magic the image no longer
// ends in content at all.
TEST(ContentPack, EveryFlippedByteIsFound)
{
    const std::string image = attachContent(kCode, sampleContent('a'));
    const std::size_t trailerAt = image.size() - kContentTrailerSize;
    const std::size_t versionAt = trailerAt + 32 + 8;
    const std::size_t magicAt = versionAt + 4;
    for (std::size_t at = 0; at < image.size(); ++at) {
        std::string flipped = image;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
        SCOPED_TRACE(at);
        if (at < kCode.size()) {
            EXPECT_TRUE(std::holds_alternative<ContentView>(readContent(flipped)));
        } else if (at < versionAt) {
            EXPECT_EQ(faultOf(flipped), ContentFault::Damaged);
        } else if (at < magicAt) {
            EXPECT_EQ(faultOf(flipped), ContentFault::Foreign);
        } else {
            EXPECT_EQ(faultOf(flipped), ContentFault::Missing);
        }
    }
}

TEST(ContentPack, ContentCutShortIsDamaged)
{
    const std::string image = attachContent(kCode, sampleContent('a'));
    const std::size_t trailerAt = image.size() - kContentTrailerSize;
    const std::string_view trailer = std::string_view(image).substr(trailerAt);
    // A byte lost inside the content, and a trailer measuring more than the whole file before it.
    std::string lostByte = image;
    lostByte.erase(kCode.size() + 100, 1);
    EXPECT_EQ(faultOf(lostByte), ContentFault::Damaged);
    EXPECT_EQ(faultOf(image.substr(trailerAt - 10)), ContentFault::Damaged);
    EXPECT_EQ(faultOf(trailer), ContentFault::Damaged);
    // Cut at its end the file has lost its trailer: nothing recognisable follows the code.
    EXPECT_EQ(faultOf(image.substr(0, image.size() - 1)), ContentFault::Missing);
    EXPECT_THROW(attachContent(image.substr(trailerAt - 10), sampleContent('k')),
                 std::invalid_argument);
}

// A content whose digest matches bytes that do not hold together, as only a faulty writer would
// make: a picture longer than the content, bytes left over, a cost Argon2id cannot run.
TEST(ContentPack, ContentThatDoesNotHoldTogetherIsDamagedEvenWithItsDigest)
{
    const std::string image = attachContent(kCode, sampleContent('a'));
    const std::size_t trailerAt = image.size() - kContentTrailerSize;
    const std::size_t firstPictureAt = kCode.size() + 16 + 8 + 21 * 32;
    const auto redigested = [&](std::string packed) {
        std::string trailer = image.substr(trailerAt);
        const ContentDigest digest = digestContent(packed);
        std::copy(digest.begin(), digest.end(), trailer.begin());
        for (int i = 0; i < 8; ++i) {
            trailer[32 + static_cast<std::size_t>(i)] =
                static_cast<char>((packed.size() >> (8 * i)) & 0xff);
        }
        return kCode + packed + trailer;
    };
    std::string packed = image.substr(kCode.size(), trailerAt - kCode.size());
    std::string hugePicture = packed;
    hugePicture.replace(firstPictureAt - kCode.size(), 4, "\xff\xff\xff\xff");
    std::string freeMemory = packed;
    freeMemory.replace(16, 4, std::string(4, '\0'));
    for (const std::string& bad : {hugePicture, freeMemory, packed + "x", packed.substr(0, 700)}) {
        EXPECT_EQ(faultOf(redigested(bad)), ContentFault::Damaged);
    }
    EXPECT_TRUE(std::holds_alternative<ContentView>(readContent(redigested(packed))));
}

// The build digests the content on Linux for the Windows program too: both builds must compute
// SHA-256 (its own test vector).
TEST(ContentPack, DigestIsSha256OnEveryBuild)
{
    const ContentDigest expected = {0xba, 0x78, 0x16, 0xbf, 0x8f, 0x01, 0xcf, 0xea,
                                    0x41, 0x41, 0x40, 0xde, 0x5d, 0xae, 0x22, 0x23,
                                    0xb0, 0x03, 0x61, 0xa3, 0x96, 0x17, 0x7a, 0x9c,
                                    0xb4, 0x10, 0xff, 0x61, 0xf2, 0x00, 0x15, 0xad};
    EXPECT_EQ(digestContent("abc"), expected);
}

TEST(ContentPack, AProgramWithNothingAttachedFindsItsOwnContentMissing)
{
    const auto& own = ownContent();
    ASSERT_TRUE(std::holds_alternative<ContentFault>(own));
    EXPECT_EQ(std::get<ContentFault>(own), ContentFault::Missing);
}

} // namespace
} // namespace zeltir

// The contest program the maker carries: read back whole, replaced when carried again, and
// refused when its bytes or its trailer are damaged.
#include "CarriedProgram.h"

#include <gtest/gtest.h>

namespace {

const std::string kMaker = "the maker's code";
const std::string kProgram = std::string("the contest program\0with its content", 36);

TEST(CarriedProgram, IsReadBackAndReplacedWhenCarriedAgain)
{
    const std::string maker = zeltir::carryProgram(kMaker, kProgram);
    EXPECT_TRUE(maker.starts_with(kMaker + kProgram));
    EXPECT_EQ(zeltir::carriedProgram(maker), kProgram);
    const std::string again = zeltir::carryProgram(maker, "another program");
    EXPECT_EQ(again, zeltir::carryProgram(kMaker, "another program"));
    EXPECT_EQ(zeltir::carriedProgram(again), "another program");
}

TEST(CarriedProgram, NoneOrADamagedOneIsRefused)
{
    const std::string maker = zeltir::carryProgram(kMaker, kProgram);
    std::string flipped = maker;
    flipped[kMaker.size() + 3] ^= 0x01;
    // The length field, just before the eight bytes of the magic, made larger than the file.
    std::string tooLong = maker;
    tooLong[maker.size() - 9] = '\x7f';
    for (const std::string& image : {kMaker, flipped, tooLong, maker.substr(0, maker.size() - 1),
                                     maker.substr(kMaker.size() + 10)}) {
        EXPECT_FALSE(zeltir::carriedProgram(image).has_value());
    }
}

} // namespace

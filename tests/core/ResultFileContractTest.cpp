#include "ResultFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace {

// What the result writer promises on every platform.
TEST(ResultFileContract, CreatesThenAppends)
{
    testing::TempFolder folder;
    const ResultFileOptions options{folder.path()};
    appendRecord(options, "res_loc_1.txt", "one\r\n");
    appendRecord(options, "res_loc_1.txt", "two\r\n");
    EXPECT_EQ(folder.read("res_loc_1.txt"), "one\r\ntwo\r\n");
}

} // namespace
} // namespace zeltir

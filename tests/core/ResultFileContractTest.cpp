/*
 * Checks what appendRecord promises in a temporary folder: the first record creates the file and
 * later ones append. A file whose last line lacks CR LF gets one before the new record.
 */
#include "ResultFile.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zeltir {
namespace {

// What the result writer promises on every platform.
class ResultFileContract : public ::testing::Test
{
  protected:
    testing::TempFolder folder;
    ResultFileOptions options{folder.path(), std::chrono::milliseconds(300)};
};

TEST_F(ResultFileContract, CreatesThenAppends)
{
    appendRecord(options, "res_loc_1.txt", "one\r\n");
    appendRecord(options, "res_loc_1.txt", "two\r\n");
    EXPECT_EQ(folder.read("res_loc_1.txt"), "one\r\ntwo\r\n");
}

TEST_F(ResultFileContract, KeepsALastLineWithoutItsLineEndAndStartsTheRecordOnALineOfItsOwn)
{
    // Only a final CR LF counts as a line end, so a lone CR or a bare LF is followed by CR LF:
    // "a\r" becomes "a\r\r\nnew\r\n".
    const struct
    {
        const char* name;
        std::string before;
        std::string after;
    } files[]{
        {"empty", "", "new\r\n"},
        {"whole lines", "a\r\n", "a\r\nnew\r\n"},
        {"typed by hand", "a\r\nhand typed", "a\r\nhand typed\r\nnew\r\n"},
        {"cut after its CR", "a\r", "a\r\r\nnew\r\n"},
        {"a Unix line end", "a\n", "a\n\r\nnew\r\n"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        // The file is written in binary, so it holds exactly before, with no line-end translation.
        std::ofstream(folder.path() / "res_loc_5.txt", std::ios::binary) << file.before;
        appendRecord(options, "res_loc_5.txt", "new\r\n");
        EXPECT_EQ(folder.read("res_loc_5.txt"), file.after);
    }
}

} // namespace
} // namespace zeltir

#include "OwnProgram.h"
#include "TempFolder.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(WholeFile, ReplacesWhatTheFileHeld)
{
    TempFolder folder;
    const fs::path file = folder.path() / "page.html";
    ASSERT_FALSE(writeWholeFile(file, [](std::ostream& out) { out << "old and longer"; }));
    EXPECT_FALSE(writeWholeFile(file, [](std::ostream& out) { out << "new"; }));
    EXPECT_EQ(folder.read("page.html"), "new");
}

TEST(WholeFile, AFailedWriteLeavesNothingOfItsOwnAndWhatStoodThereAlone)
{
    TempFolder folder;
    // A write that fails on its way, as a full disk does, leaves no half file behind; the
    // system gave no reason here.
    const fs::path file = folder.path() / "page.html";
    const auto cut = writeWholeFile(file, [](std::ostream& out) {
        out << "half";
        out.setstate(std::ios::badbit);
    });
    ASSERT_TRUE(cut);
    EXPECT_FALSE(*cut);
    EXPECT_FALSE(fs::exists(file));

    // A folder in the file's place is the reason, and it stays, empty as it is.
    fs::create_directory(folder.path() / "table.csv");
    const auto refused =
        writeWholeFile(folder.path() / "table.csv", [](std::ostream& out) { out << "x"; });
    ASSERT_TRUE(refused);
    EXPECT_TRUE(*refused);
    EXPECT_TRUE(fs::is_directory(folder.path() / "table.csv"));
}

TEST(OwnProgram, IsThisTestsOwnFile)
{
    const fs::path own = ownProgramFile();
    EXPECT_TRUE(own.is_absolute()) << own;
    EXPECT_TRUE(own.stem() == "platform_tests") << own;
    EXPECT_TRUE(fs::is_regular_file(own)) << own;
}

} // namespace
} // namespace zeltir

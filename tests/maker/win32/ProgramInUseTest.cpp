// Windows will not replace a program that is running: the make says to close it, and leaves the
// folder as it was. A running program's file is held as a file opened without sharing is.
#include "ContestFolder.h"
#include "Files.h"
#include "MakeContest.h"
#include "ProgramNames.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

namespace fs = std::filesystem;

TEST(MakeContestOnWindows, RunningProgramIsToBeClosed)
{
    zeltir::testing::TempFolder temp;
    zeltir::testing::writeFixtureFolder(temp.path());
    const fs::path program = temp.path() / zeltir::contestProgramName();
    zeltir::testing::writeFile(program, "the old program");
    const HANDLE held = CreateFileW(program.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const zeltir::maker::Report report =
        zeltir::maker::makeContest(temp.path(), "the program's code", {8, 1});
    CloseHandle(held);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(describe(report.problems[0]), zeltir::maker::textOf(program) +
                                                ": не удалось записать: программа запущена: "
                                                "закройте её и сделайте программу снова");
    EXPECT_EQ(zeltir::testing::fileText(program), "the old program");
    EXPECT_FALSE(fs::exists(temp.path() / "preview"));
    // Closed, as the message says, the folder is made.
    EXPECT_TRUE(
        zeltir::maker::makeContest(temp.path(), "the program's code", {8, 1}).problems.empty());
    EXPECT_EQ(zeltir::testing::fileText(program).substr(0, 18), "the program's code");
}

} // namespace

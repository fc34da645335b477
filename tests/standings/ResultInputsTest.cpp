/*
 * Checks readInputs, which gathers runs from folders and files given as text. A folder named like
 * a result file is reported while the rest is read. A zeltir-check.txt report is passed over
 * without a problem, whether found in a folder or named directly.
 */
#include "ResultInputs.h"

#include "PathText.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace zeltir::standings {
namespace {

namespace fs = std::filesystem;

// A result file of one run, school "", with that school's name.
void copyResultFile(const fs::path& folder)
{
    fs::copy_file(fs::path(ZELTIR_STANDINGS_FIXTURES) / "contest" / "res_loc_.txt",
                  folder / "res_loc_.txt");
}

std::vector<std::string> described(const ReadResult& result)
{
    std::vector<std::string> texts;
    for (const Problem& problem : result.problems) {
        texts.push_back(describe(problem));
    }
    return texts;
}

TEST(ResultInputs, ReportsAFolderNamedLikeAResultFileAndReadsTheRest)
{
    const testing::TempFolder folder;
    copyResultFile(folder.path());
    fs::create_directory(folder.path() / "res_loc_2.txt");

    const ReadResult result = readInputs({textOf(folder.path())});
    EXPECT_EQ(result.runs.size(), 1u);
    EXPECT_EQ(described(result), (std::vector<std::string>{textOf(folder.path() / "res_loc_2.txt") +
                                                           ": не прочитан: не файл, а папка"}));
}

TEST(ResultInputs, PassesTheChecksReportOverWithoutAWordInAFolderOrByName)
{
    const testing::TempFolder folder;
    copyResultFile(folder.path());
    const fs::path report = folder.path() / "zeltir-check.txt";
    // The report is a copy of a real result file, so reading it would add a second run; a count of
    // 1 shows it was skipped.
    fs::copy_file(folder.path() / "res_loc_.txt", report);

    for (const auto& inputs :
         {std::vector<std::string>{textOf(folder.path())},
          std::vector<std::string>{textOf(folder.path() / "res_loc_.txt"), textOf(report)}}) {
        const ReadResult result = readInputs(inputs);
        EXPECT_EQ(result.runs.size(), 1u);
        EXPECT_EQ(described(result), std::vector<std::string>{});
    }
}

} // namespace
} // namespace zeltir::standings

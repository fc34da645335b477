// A make that runs out of disk: the folder keeps its old program and preview byte for byte, and
// the failure names the file and the system's reason. Linux only: a small disk is a tmpfs mounted
// for the test.
#include "ContestFolder.h"
#include "ContestPictures.h"
#include "Files.h"
#include "MakeContest.h"
#include "PictureCodec.h"
#include "SmallDisk.h"
#include "TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Every file and folder below the folder, with each file's bytes.
std::vector<std::pair<fs::path, std::string>> everythingIn(const fs::path& folder)
{
    std::vector<std::pair<fs::path, std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        found.emplace_back(entry.path(), entry.is_regular_file()
                                             ? zeltir::testing::fileText(entry.path())
                                             : std::string("a folder"));
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(MakeContest, FullDiskLeavesTheFolderAsItWas)
{
    zeltir::testing::TempFolder temp;
    const fs::path folder = temp.path() / "contest";
    fs::create_directory(folder);
    // Room for the folder's files, a page each, and no more.
    zeltir::testing::SmallDisk disk(folder, 256);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.whyNot();
    }
    // Tiny pictures and answers fit on the disk; the 768 × 675 BMP of stage 1 the program carries
    // does not.
    zeltir::testing::writeFile(folder / "answers.txt", zeltir::testing::fixtureAnswersFile());
    for (const auto& slot : zeltir::maker::pictureSlots()) {
        zeltir::testing::writeFile(
            folder / (std::string(slot.name) + ".bmp"),
            zeltir::maker::encodeBmp(zeltir::testing::plainPicture(4, 3, {90, 120, 150})));
    }
    zeltir::testing::writeFile(folder / "zeltir", "the old program");
    fs::create_directory(folder / "preview");
    zeltir::testing::writeFile(folder / "preview" / "title.jpg", "the old title");
    const auto before = everythingIn(folder);

    const zeltir::maker::Report report =
        zeltir::maker::makeContest(folder, "the program's code", {8, 1});
    ASSERT_EQ(report.problems.size(), 1u) << describe(report.problems[0]);
    const std::string problem = describe(report.problems[0]);
    EXPECT_EQ(problem, zeltir::maker::textOf(folder / "preview" / "stage01.bmp") +
                           ": не удалось записать: нет места на диске");
    EXPECT_TRUE(report.notes.empty());
    EXPECT_EQ(everythingIn(folder), before);
}

} // namespace

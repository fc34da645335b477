// A make that runs out of disk or may not write the folder: the folder keeps its old program and
// preview byte for byte, and the failure names the file and the system's reason. Linux only: a
// small disk is a tmpfs mounted for the test.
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

fs::path createdFolder(const fs::path& folder)
{
    fs::create_directory(folder);
    return folder;
}

// A folder of tiny pictures, the fixture's answers, an old program and an old preview, on a disk
// with room for them and no more.
class SmallDiskFolder : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!disk_.mounted()) {
            GTEST_SKIP() << disk_.whyNot();
        }
        zeltir::testing::writeFile(folder_ / "answers.txt", zeltir::testing::fixtureAnswersFile());
        for (const auto& slot : zeltir::maker::pictureSlots()) {
            zeltir::testing::writeFile(
                folder_ / (std::string(slot.name) + ".bmp"),
                zeltir::pictures::encodeBmp(zeltir::testing::plainPicture(4, 3, {90, 120, 150})));
        }
        zeltir::testing::writeFile(folder_ / "zeltir", "the old program");
        fs::create_directory(folder_ / "preview");
        zeltir::testing::writeFile(folder_ / "preview" / "title.jpg", "the old title");
    }

    // The make's one problem, checking that it left the folder as it was and noted nothing.
    std::string failedMake()
    {
        const auto before = everythingIn(folder_);
        const zeltir::maker::Report report =
            zeltir::maker::makeContest(folder_, "the program's code", {8, 1});
        EXPECT_EQ(everythingIn(folder_), before);
        EXPECT_TRUE(report.notes.empty());
        return report.problems.size() == 1 ? describe(report.problems[0]) : "not one problem";
    }

    zeltir::testing::TempFolder temp_;
    fs::path folder_ = temp_.path() / "contest";
    // Room for the folder's files, a page each; the 768 × 675 BMP of stage 1 does not fit.
    zeltir::testing::SmallDisk disk_{createdFolder(folder_), 256};
};

TEST_F(SmallDiskFolder, FullDiskLeavesTheFolderAsItWas)
{
    EXPECT_EQ(failedMake(), zeltir::maker::textOf(folder_ / "preview" / "stage01.bmp") +
                                ": не удалось записать: нет места на диске");
}

TEST_F(SmallDiskFolder, FolderNotToBeWrittenLeavesItAsItWas)
{
    ASSERT_TRUE(disk_.makeReadOnly());
    EXPECT_EQ(failedMake(),
              zeltir::maker::textOf(folder_ / "preview") + ": не удалось записать: нет доступа");
}

} // namespace

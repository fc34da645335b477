#include "Contest.h"
#include "FakeScreenSet.h"
#include "IoError.h"
#include "SmallDisk.h"
#include "TempFolder.h"
#include "TestAnswers.h"
#include "Windows1251.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zeltir::testing {
namespace {

namespace fs = std::filesystem;

const std::string kLine12 = toWindows1251("А, Б  7  12 - Зельтир не начат\r\n");

// One participant leaving from the registration window, as often as "Выход" is pressed.
class Participant
{
  public:
    Participant(const fs::path& folder, const std::string& school,
                const std::string& names = "А, Б")
        : contest_(screens_, {folder, std::chrono::milliseconds(200)}, quickStageAnswers())
    {
        screens_.setText(Window::Form2, Control::Edit1, names);
        screens_.setText(Window::Form2, Control::ComboBox1, "7");
        screens_.setText(Window::Form2, Control::Edit2, school);
    }

    // The code and report text of the failure, or "written".
    std::string leave()
    {
        try {
            contest_.LeaveBeforeStart();
        } catch (const IoError& error) {
            return std::to_string(error.code()) + " " + error.reportText();
        }
        return "written";
    }

  private:
    FakeScreenSet screens_;
    Contest contest_;
};

// "res_loc_" and ".txt" take 12 of the 255 bytes a name may have.
TEST(LongSchool, FitsUpToTheNameLimitAndFailsWithoutAFileJustOverIt)
{
    struct School
    {
        std::string text;
        const char* outcome;
    };
    std::string cyrillic243 = "x";
    for (int i = 0; i < 121; ++i) {
        cyrillic243 += "Ш";
    }
    const std::vector<School> schools{{std::string(243, '7'), "written"},
                                      {std::string(244, '7'), "3 Invalid filename."},
                                      {cyrillic243, "written"},
                                      {cyrillic243 + "x", "3 Invalid filename."},
                                      {std::string(4000, '7'), "3 Invalid filename."}};
    for (const School& school : schools) {
        SCOPED_TRACE(std::to_string(school.text.size()) + " bytes");
        TempFolder folder;
        Participant participant(folder.path(), school.text);
        const std::string outcome = participant.leave();
        EXPECT_EQ(outcome, school.outcome);
        if (outcome == "written") {
            const std::string name = "res_loc_" + school.text + ".txt";
            EXPECT_EQ(name.size(), 255u);
            EXPECT_EQ(folder.read(name),
                      toWindows1251("А, Б  7  " + school.text + " - Зельтир не начат\r\n"));
        } else {
            // Pressing "Выход" again fails the same way.
            EXPECT_EQ(participant.leave(), outcome);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}),
                  outcome == "written" ? 1 : 0);
    }
}

// Longer than what is left of the file's last page, so that a write stops part-way.
std::string longNames()
{
    std::string names;
    for (int i = 0; i < 5000; ++i) {
        names += "Ж";
    }
    return names;
}
const std::string kLongNames = longNames();

// A full disk in the middle of a write: only that write's bytes are taken back.
class FullDisk : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        fs::create_directory(disk);
        smallDisk = std::make_unique<SmallDisk>(disk);
        if (!smallDisk->mounted()) {
            GTEST_SKIP() << smallDisk->whyNot();
        }
    }

    std::string resultFile() const { return folder.read("disk/res_loc_12.txt"); }

    TempFolder folder;
    const fs::path disk = folder.path() / "disk";
    std::unique_ptr<SmallDisk> smallDisk;
};

TEST_F(FullDisk, RoomRunningOutPartWayThroughTheLineLeavesTheEarlierLines)
{
    ASSERT_EQ(Participant(disk, "12").leave(), "written");
    ASSERT_TRUE(smallDisk->fill());
    Participant participant(disk, "12", kLongNames);
    EXPECT_EQ(participant.leave(), "112 I/O error 112.");
    EXPECT_EQ(resultFile(), kLine12);

    smallDisk->makeRoom();
    EXPECT_EQ(participant.leave(), "written");
    EXPECT_EQ(resultFile(), kLine12 + toWindows1251(kLongNames + "  7  12 - Зельтир не начат\r\n"));
}

// The line end written before the record goes with it, and the torn line stays as it was.
TEST_F(FullDisk, AFailedWriteAfterATornLineTakesBackItsLineEndButNotTheTornLine)
{
    const std::string before = kLine12 + toWindows1251("А, Б  7  1");
    std::ofstream(disk / "res_loc_12.txt", std::ios::binary) << before;
    ASSERT_TRUE(smallDisk->fill());
    Participant participant(disk, "12", kLongNames);
    EXPECT_EQ(participant.leave(), "112 I/O error 112.");
    EXPECT_EQ(resultFile(), before);

    smallDisk->makeRoom();
    EXPECT_EQ(participant.leave(), "written");
    EXPECT_EQ(resultFile(),
              before + "\r\n" + toWindows1251(kLongNames + "  7  12 - Зельтир не начат\r\n"));
}

} // namespace
} // namespace zeltir::testing

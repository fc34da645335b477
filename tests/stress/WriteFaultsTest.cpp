#include "Contest.h"
#include "FakeScreenSet.h"
#include "IoError.h"
#include "TempFolder.h"
#include "Windows1251.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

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
        : contest_(screens_, {folder, std::chrono::milliseconds(200)})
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

struct Fault
{
    const char* name;
    // The folder the program runs in, below the test's folder.
    const char* workingFolder;
    std::function<void(const fs::path&)> make;
    std::function<void(const fs::path&)> clear;
    const char* report;
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

class WriteFault : public ::testing::TestWithParam<Fault>
{
};

TEST_P(WriteFault, IsReportedWritesNothingAndARetryWritesOneLine)
{
    const Fault& fault = GetParam();
    TempFolder folder;
    const std::string file = (fs::path(fault.workingFolder) / "res_loc_12.txt").string();
    fault.make(folder.path());
    Participant participant(folder.path() / fault.workingFolder, "12");
    EXPECT_EQ(participant.leave(), fault.report);
    EXPECT_FALSE(fs::is_regular_file(folder.path() / file));

    fault.clear(folder.path());
    EXPECT_EQ(participant.leave(), "written");
    EXPECT_EQ(folder.read(file), kLine12);
}

void removeFile(const fs::path& folder)
{
    fs::remove(folder / "res_loc_12.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WriteFault,
    ::testing::Values(
        Fault{"FolderInTheFilesPlace", "",
              [](const fs::path& folder) { fs::create_directory(folder / "res_loc_12.txt"); },
              removeFile, "5 File access denied."},
        Fault{"SymlinkToDevFull", "",
              [](const fs::path& folder) {
                  fs::create_symlink("/dev/full", folder / "res_loc_12.txt");
              },
              removeFile, "112 I/O error 112."},
        Fault{"PathComponentIsAFile", "class",
              [](const fs::path& folder) { std::ofstream(folder / "class") << "not a folder"; },
              [](const fs::path& folder) {
                  fs::remove(folder / "class");
                  fs::create_directory(folder / "class");
              },
              "2 File not found."}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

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

// A 64 KiB tmpfs of the test's own, mounted in a private mount namespace so that it goes away
// with the test process.
class FullDisk : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        fs::create_directory(disk);
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("zeltir-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                         << "): the full-disk cases need a process allowed to mount";
        }
        mounted_ = true;
    }

    void TearDown() override
    {
        if (mounted_) {
            ::umount2(disk.c_str(), MNT_DETACH);
        }
    }

    // Takes every free byte of the disk.
    void fill()
    {
        const int fd = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        const int error = errno;
        ::close(fd);
        ASSERT_EQ(error, ENOSPC);
    }

    void makeRoom() { fs::remove(disk / "filler"); }
    std::string resultFile() const { return folder.read("disk/res_loc_12.txt"); }

    TempFolder folder;
    const fs::path disk = folder.path() / "disk";

  private:
    bool mounted_ = false;
};

TEST_F(FullDisk, NoRoomForTheLineLeavesAnEmptyFile)
{
    fill();
    Participant participant(disk, "12");
    EXPECT_EQ(participant.leave(), "112 I/O error 112.");
    EXPECT_EQ(resultFile(), "");

    makeRoom();
    EXPECT_EQ(participant.leave(), "written");
    EXPECT_EQ(resultFile(), kLine12);
}

TEST_F(FullDisk, RoomRunningOutPartWayThroughTheLineLeavesTheEarlierLines)
{
    ASSERT_EQ(Participant(disk, "12").leave(), "written");
    fill();
    // Longer than what is left of the file's last page, so the write stops part-way.
    std::string names;
    for (int i = 0; i < 5000; ++i) {
        names += "Ж";
    }
    Participant participant(disk, "12", names);
    EXPECT_EQ(participant.leave(), "112 I/O error 112.");
    EXPECT_EQ(resultFile(), kLine12);

    makeRoom();
    EXPECT_EQ(participant.leave(), "written");
    EXPECT_EQ(resultFile(), kLine12 + toWindows1251(names + "  7  12 - Зельтир не начат\r\n"));
}

} // namespace
} // namespace zeltir::testing

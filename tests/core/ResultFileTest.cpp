#include "ResultFile.h"

#include "IoError.h"
#include "TempFolder.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeltir {
namespace {

using testing::TempFolder;

class ResultFileTest : public ::testing::Test
{
  protected:
    // The code of the IoError that appending to the named file raises, or 0.
    int failureCode(const std::string& name)
    {
        try {
            appendRecord(options, name, "line\r\n");
        } catch (const IoError& error) {
            return error.code();
        }
        return 0;
    }

    TempFolder folder;
    ResultFileOptions options{folder.path(), std::chrono::milliseconds(300)};
};

TEST_F(ResultFileTest, ReportsFailuresWithTheirCodesAndLeavesNoPartialLine)
{
    std::filesystem::create_directory(folder.path() / "res_loc_dir.txt");
    std::filesystem::create_symlink("/dev/full", folder.path() / "res_loc_full.txt");
    std::filesystem::create_symlink(folder.path() / "missing" / "x",
                                    folder.path() / "res_loc_dangling.txt");
    std::ofstream(folder.path() / "plain").put('x');

    EXPECT_EQ(failureCode("res_loc_dir.txt"), kAccessDenied);
    EXPECT_EQ(failureCode("res_loc_full.txt"), kDiskFull);
    EXPECT_EQ(failureCode("res_loc_dangling.txt"), kFileNotFound);
    EXPECT_EQ(failureCode("plain/res_loc_1.txt"), kFileNotFound);
    EXPECT_EQ(failureCode("res_loc_" + std::string(243, 'x') + ".txt"), 0);
    EXPECT_EQ(failureCode("res_loc_" + std::string(244, 'x') + ".txt"), kInvalidFileName);
    EXPECT_EQ(failureCode(std::string("res_loc_a\0b.txt", 15)), kInvalidFileName);
}

TEST_F(ResultFileTest, MissingFolderIsFileNotFound)
{
    options.folder = folder.path() / "gone";
    EXPECT_EQ(failureCode("res_loc_1.txt"), kFileNotFound);
}

TEST_F(ResultFileTest, WaitsForAnotherWriterThenGivesUpWithCode32)
{
    const std::filesystem::path path = folder.path() / "res_loc_7.txt";
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
        struct flock lock
        {
        };
        lock.l_type = F_WRLCK;
        const bool locked = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
        char byte = locked ? 'y' : 'n';
        [[maybe_unused]] ssize_t n = ::write(ready[1], &byte, 1);
        n = ::read(release[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');

    EXPECT_EQ(failureCode("res_loc_7.txt"), kFileLocked);
    EXPECT_EQ(folder.read("res_loc_7.txt"), "");

    ASSERT_EQ(::write(release[1], "x", 1), 1);
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_EQ(failureCode("res_loc_7.txt"), 0);
    EXPECT_EQ(folder.read("res_loc_7.txt"), "line\r\n");
    for (int fd : {ready[0], ready[1], release[0], release[1]}) {
        ::close(fd);
    }
}

TEST(IoErrorText, MapsSystemErrorsOntoTheContestCodes)
{
    EXPECT_EQ(IoError::fromErrno(ENOENT).code(), kFileNotFound);
    EXPECT_EQ(IoError::fromErrno(ENAMETOOLONG).code(), kInvalidFileName);
    EXPECT_EQ(IoError::fromErrno(EMFILE).code(), kTooManyOpenFiles);
    EXPECT_EQ(IoError::fromErrno(EROFS).code(), kAccessDenied);
    EXPECT_EQ(IoError::fromErrno(EDQUOT).code(), kDiskFull);
    EXPECT_EQ(IoError::fromErrno(EIO).code(), EIO);
    EXPECT_EQ(IoError::fromErrno(EIO).reportText(), "I/O error 5.");
}

} // namespace
} // namespace zeltir

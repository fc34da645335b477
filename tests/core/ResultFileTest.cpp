/*
 * Checks how appendRecord fails, each failure thrown as an IoError carrying a contest code and
 * report text. A name that is too long or holds a NUL is invalid, and a missing folder is not
 * found. Each planted WriteFault fails the same way twice without changing any file, then writes
 * once mended. On a share whose locking fails, a disk-full write leaves the file as it was. The
 * last test covers ioErrorFromErrno, which maps errno values onto contest codes.
 */
#include "ResultFile.h"

#include "FailureCode.h"
#include "IoError.h"
#include "ResultLine.h"
#include "SmallDisk.h"
#include "TempFolder.h"
#include "WriteFaults.h"
#include "posix/ErrnoError.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace testing {

// Names each fault case by its name in gtest output.
void PrintTo(const WriteFault& fault, std::ostream* out)
{
    *out << fault.name;
}

} // namespace testing
namespace {

using testing::regularFiles;
using testing::TempFolder;
using testing::WriteFault;
using testing::writeFaults;

class ResultFileTest : public ::testing::Test
{
  protected:
    int failureCode(const std::string& name) { return testing::failureCode(options, name); }

    TempFolder folder;
    ResultFileOptions options{folder.path(), std::chrono::milliseconds(300)};
};

TEST_F(ResultFileTest, ANameOverTheLimitOrWithANulByteIsInvalid)
{
    // "res_loc_" (8 characters), 243 x's and ".txt" (4) make 255 characters, which is written; one
    // more character is refused as an invalid name.
    EXPECT_EQ(failureCode("res_loc_" + std::string(243, 'x') + ".txt"), 0);
    EXPECT_EQ(failureCode("res_loc_" + std::string(244, 'x') + ".txt"), kInvalidFileName);
    // The length 15 keeps the NUL inside the string; built from the literal alone, the name would
    // stop at "res_loc_a".
    EXPECT_EQ(failureCode(std::string("res_loc_a\0b.txt", 15)), kInvalidFileName);
}

TEST_F(ResultFileTest, MissingFolderIsFileNotFound)
{
    options.folder = folder.path() / "gone";
    EXPECT_EQ(failureCode("res_loc_1.txt"), kFileNotFound);
}

class WriteFaultTest : public ::testing::TestWithParam<WriteFault>
{
};

// Each failure is reported with its code, writes nothing anywhere, and fails again the same way
// until the folder is mended; then the record is written once.
TEST_P(WriteFaultTest, WritesNothingAnywhereUntilTheFolderIsMended)
{
    const WriteFault& fault = GetParam();
    TempFolder root;
    const std::filesystem::path folder = root.path() / "results";
    std::filesystem::create_directory(folder);
    // plant gives an empty result when this machine cannot set up the fault; otherwise its mend
    // undoes the fault.
    const auto planted = fault.plant(folder);
    if (!planted) {
        GTEST_SKIP() << "this machine cannot make the fault";
    }
    const ResultFileOptions options{folder, std::chrono::milliseconds(200)};
    const std::string name = ResultFileName(fault.school);
    const auto outcome = [&] {
        try {
            appendRecord(options, name, "line\r\n");
        } catch (const IoError& error) {
            return std::to_string(error.code()) + " " + error.reportText();
        }
        return std::string("written");
    };
    // Every regular file under root is listed before the attempts, so a partly written record or a
    // stray new file anywhere under root shows up as a difference.
    const auto before = regularFiles(root.path());
    const std::string failure = std::to_string(fault.code) + " " + fault.report;
    EXPECT_EQ(outcome(), failure);
    // A second identical failure shows that the first attempt left nothing behind that changes the
    // next one.
    EXPECT_EQ(outcome(), failure);
    EXPECT_EQ(regularFiles(root.path()), before);

    // If mend itself fails, the check of the written record is skipped.
    if (planted->mend()) {
        EXPECT_EQ(outcome(), "written");
        EXPECT_EQ(root.read("results/" + name), "line\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest, ::testing::ValuesIn(writeFaults()),
                         [](const ::testing::TestParamInfo<WriteFault>& info) {
                             return std::string(info.param.name);
                         });

// A share without locks (the lock call planted to fail with ENOLCK): records are still
// appended, and a write the disk cuts short takes its part of a line back out.
TEST(ResultFileWithoutLocks, AppendsAndLeavesNoPartOfALineWhenTheDiskIsFull)
{
    TempFolder folder;
    testing::SmallDisk disk(folder.path());
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.whyNot();
    }
    ResultFileOptions options{folder.path(), std::chrono::milliseconds(200)};
    options.plantNoLocks = true;
    appendRecord(options, "res_loc_1.txt", "first\r\n");
    appendRecord(options, "res_loc_1.txt", "second\r\n");
    EXPECT_EQ(folder.read("res_loc_1.txt"), "first\r\nsecond\r\n");

    // A file ending a few bytes short of its last page: a longer record fits only in part.
    const std::string kept = std::string(4090, 'x') + "\r\n";
    appendRecord(options, "res_loc_2.txt", kept);
    // Without a full disk the write below could succeed, so the test stops here if filling fails.
    ASSERT_TRUE(disk.fill());
    try {
        appendRecord(options, "res_loc_2.txt", std::string(200, 'y') + "\r\n");
        ADD_FAILURE() << "a record written to a full disk";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), kDiskFull);
    }
    // The file must hold exactly its earlier bytes, so whatever part of the record fit has been
    // taken back out.
    EXPECT_EQ(folder.read("res_loc_2.txt"), kept);
}

TEST(IoErrorText, MapsSystemErrorsOntoTheContestCodes)
{
    EXPECT_EQ(ioErrorFromErrno(ENOENT).code(), kFileNotFound);
    EXPECT_EQ(ioErrorFromErrno(ENAMETOOLONG).code(), kInvalidFileName);
    EXPECT_EQ(ioErrorFromErrno(EMFILE).code(), kTooManyOpenFiles);
    EXPECT_EQ(ioErrorFromErrno(EROFS).code(), kAccessDenied);
    EXPECT_EQ(ioErrorFromErrno(EDQUOT).code(), kDiskFull);
    // An errno with no contest code keeps its own number, and its report uses the numbered form.
    EXPECT_EQ(ioErrorFromErrno(EIO).code(), EIO);
    EXPECT_EQ(ioErrorFromErrno(EIO).reportText(), "I/O error 5.");
}

} // namespace
} // namespace zeltir

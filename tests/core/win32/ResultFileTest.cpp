/*
 * Tests the Windows result writer under conditions that only a second process or the Windows file
 * system produces. A NamedEvent lines the test up with each Helper process: a holding helper sets
 * it once it has the file open, and appending helpers wait on it until the test releases all of
 * them at once. A Helper is waited for when destroyed, and one that hangs is ended, so no test
 * leaves a child running. Each test writes in a fresh TempFolder, through options whose lock wait
 * is 300 ms unless the test changes it.
 */
#include "ResultFile.h"

#include "FailureCode.h"
#include "HelperRecords.h"
#include "IoError.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>
#include <windows.h>

namespace zeltir {
namespace {

using testing::TempFolder;
using namespace std::chrono_literals;

// A manual-reset event other processes open by its name.
class NamedEvent
{
  public:
    // The process ID and a per-process counter keep events apart across parallel runs and within
    // one test. The event is manual-reset and starts unset, so once set it releases every waiting
    // helper, not just one.
    NamedEvent()
        : name_(L"Local\\zeltir-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::to_wstring(++count_)),
          handle_(::CreateEventW(nullptr, TRUE, FALSE, name_.c_str()))
    {
    }
    ~NamedEvent() { ::CloseHandle(handle_); }
    NamedEvent(const NamedEvent&) = delete;
    NamedEvent& operator=(const NamedEvent&) = delete;

    const std::wstring& name() const { return name_; }
    void set() { ::SetEvent(handle_); }
    // Gives false after 30 seconds instead of blocking the test for good.
    bool wait() { return ::WaitForSingleObject(handle_, 30000) == WAIT_OBJECT_0; }

  private:
    static inline int count_ = 0;
    std::wstring name_;
    HANDLE handle_;
};

// A running result_file_helper.exe, the program beside this one. Waited for when destroyed.
class Helper
{
  public:
    explicit Helper(const std::vector<std::wstring>& arguments)
    {
        // Each part is quoted so that a temp path with spaces reaches the helper as one argument.
        std::wstring command = quoted(helperPath());
        for (const std::wstring& argument : arguments) {
            command += L" " + quoted(argument);
        }
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &started)) {
            throw std::runtime_error("the helper could not be started");
        }
        ::CloseHandle(started.hThread);
        // Only the process handle is kept, for waiting and for the exit code.
        process_ = started.hProcess;
    }
    ~Helper()
    {
        // Waiting here keeps a helper from outliving its test, even after a failed expectation.
        exitCode();
        ::CloseHandle(process_);
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    // The helper's exit code once it has ended; one that hangs is ended after a minute.
    DWORD exitCode()
    {
        // A helper still running after 60 seconds is ended with code 99, so the test fails instead
        // of hanging.
        if (::WaitForSingleObject(process_, 60000) == WAIT_TIMEOUT) {
            ::TerminateProcess(process_, kHung);
            ::WaitForSingleObject(process_, INFINITE);
        }
        DWORD code = 0;
        ::GetExitCodeProcess(process_, &code);
        return code;
    }

  private:
    // The exit code a hung helper is given when it is ended.
    static constexpr DWORD kHung = 99;

    static std::wstring quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

    static std::wstring helperPath()
    {
        std::wstring self(MAX_PATH, L'\0');
        // GetModuleFileNameW returns the count of characters written, so the resize drops the
        // buffer's trailing nulls.
        self.resize(::GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
        return (std::filesystem::path(self).parent_path() / L"result_file_helper.exe").wstring();
    }

    HANDLE process_ = nullptr;
};

class Win32ResultFileTest : public ::testing::Test
{
  protected:
    int failureCode(const std::string& name) { return testing::failureCode(options, name); }

    // Another process keeps the file open for reading, letting nobody write it, for that long.
    std::unique_ptr<Helper> holdFile(const std::string& name, std::chrono::milliseconds time)
    {
        // The event exists before the helper starts so that the helper can open it by name. Only
        // after it is set does the helper have the file open, so the caller's next write meets the
        // hold.
        NamedEvent ready;
        auto holder = std::make_unique<Helper>(
            std::vector<std::wstring>{L"hold", (folder.path() / name).wstring(),
                                      std::to_wstring(time.count()), ready.name()});
        EXPECT_TRUE(ready.wait());
        return holder;
    }

    std::size_t entries() const
    {
        const std::filesystem::directory_iterator all(folder.path());
        // Counts only the folder's direct entries.
        return static_cast<std::size_t>(std::distance(begin(all), end(all)));
    }

    TempFolder folder;
    // A 300 ms wait keeps tests that meet a held file short.
    ResultFileOptions options{folder.path(), 300ms};
};

TEST_F(Win32ResultFileTest, AFileHeldPastTheWaitGivesIoError32AndStaysAsItWas)
{
    // Writing first gives the file content, so the last check shows that a refused write leaves it
    // as it was.
    appendRecord(options, "res_loc_7.txt", "earlier\r\n");
    const auto holder = holdFile("res_loc_7.txt", 1500ms);
    // 500 ms is still shorter than the 1500 ms hold, so the write must give up. The elapsed check
    // shows it waited the full time before reporting 32, the sharing violation code.
    options.lockWait = 500ms;
    const auto start = std::chrono::steady_clock::now();
    try {
        appendRecord(options, "res_loc_7.txt", "line\r\n");
        ADD_FAILURE() << "the held file was written";
    } catch (const IoError& error) {
        EXPECT_EQ(error.reportText(), "I/O error 32.");
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, 500ms);
    // Exit code 0 shows the helper really held the file, rather than failing to open it.
    EXPECT_EQ(holder->exitCode(), 0u);
    EXPECT_EQ(folder.read("res_loc_7.txt"), "earlier\r\n");
}

TEST_F(Win32ResultFileTest, AFileHeldForLessThanTheProgramsWaitIsWrittenAfterIt)
{
    const auto holder = holdFile("res_loc_7.txt", 2000ms);
    const auto start = std::chrono::steady_clock::now();
    // Fresh options drop the fixture's 300 ms, so the default wait applies. The write must succeed
    // and take at least 1500 ms, which shows it waited out the 2000 ms hold instead of failing.
    appendRecord(ResultFileOptions{folder.path()}, "res_loc_7.txt", "line\r\n");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1500ms);
    EXPECT_EQ(folder.read("res_loc_7.txt"), "line\r\n");
}

TEST_F(Win32ResultFileTest, ManyWritersAtOnceLoseDoubleAndTearNoRecord)
{
    // 16 writers with 25 records each make 400 records in one file.
    constexpr int kWriters = 16;
    constexpr int kRecordsEach = 25;
    NamedEvent start;
    std::vector<std::unique_ptr<Helper>> writers;
    for (int worker = 0; worker < kWriters; ++worker) {
        writers.push_back(std::make_unique<Helper>(std::vector<std::wstring>{
            L"append", folder.path().wstring(), L"res_loc_12.txt", std::to_wstring(worker),
            std::to_wstring(kRecordsEach), start.name()}));
    }
    // Every helper is started before the event is set, so all of them begin appending together.
    start.set();
    for (auto& writer : writers) {
        // An exit code of 3 would mean a writer got an IoError.
        EXPECT_EQ(writer->exitCode(), 0u);
    }
    // An empty result means each of the 400 records is there once and whole.
    EXPECT_EQ(testing::recordProblems(folder.read("res_loc_12.txt"), kWriters, kRecordsEach), "");
}

TEST_F(Win32ResultFileTest, RefusesAFolderAReadOnlyFileAndADeviceWithCode5)
{
    // A folder takes the file's name, so opening it as a file must fail.
    std::filesystem::create_directory(folder.path() / "res_loc_dir.txt");
    appendRecord(options, "res_loc_ro.txt", "earlier\r\n");
    const std::wstring readOnly = (folder.path() / "res_loc_ro.txt").wstring();
    // The file is made read-only only after its first write succeeded.
    ASSERT_TRUE(::SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_EQ(failureCode("res_loc_dir.txt"), kAccessDenied);
    EXPECT_EQ(failureCode("res_loc_ro.txt"), kAccessDenied);
    // NUL names a device, not a file in the folder.
    EXPECT_EQ(failureCode("NUL"), kAccessDenied);
    EXPECT_EQ(folder.read("res_loc_ro.txt"), "earlier\r\n");
    ::SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Win32ResultFileTest, NamesWindowsRefusesAreReportedAndCreateNothing)
{
    // Characters Windows itself refuses in a name give its own ERROR_INVALID_NAME.
    for (const char* refused : {"*", "?", "\"", "<", ">", "|", "\x01"}) {
        EXPECT_EQ(failureCode("res_loc_1" + std::string(refused) + "2.txt"), ERROR_INVALID_NAME)
            << refused;
    }
    // The explicit length 15 keeps the embedded NUL: 9 characters, the NUL, then 5 more.
    EXPECT_EQ(failureCode(std::string("res_loc_1\0"
                                      "2.txt",
                                      15)),
              kInvalidFileName);
    // A lone 0xFF byte, which no UTF-8 sequence contains.
    EXPECT_EQ(failureCode("res_loc_1\xff.txt"), kInvalidFileName);

    // The full name may take up to 259 characters: the folder, a backslash and the file name.
    const std::size_t folderLength = std::filesystem::absolute(folder.path()).wstring().size();
    // The 12 is "res_loc_" plus ".txt". With a 40-character folder there are 259 - 40 - 1 - 12 =
    // 206 x's, a 218-character name and a 259-character full path.
    const std::string longest = "res_loc_" + std::string(259 - folderLength - 1 - 12, 'x') + ".txt";
    // One character more makes 260, past the limit.
    EXPECT_EQ(failureCode("x" + longest), kInvalidFileName);
    EXPECT_EQ(entries(), 0u);
    // Code 0 means the write went through; the read shows the record it wrote.
    EXPECT_EQ(failureCode(longest), 0);
    EXPECT_EQ(folder.read(longest), "line\r\n");
}

TEST_F(Win32ResultFileTest, ACyrillicSchoolNamesTheFileRightAndTheBytesStayAsGiven)
{
    // The name passes through as UTF-8, and the record's bytes are handed over without any
    // conversion.
    appendRecord(options, "res_loc_Школа №5.txt", "\xd8\xea\xee\xeb\xe0\r\n");
    EXPECT_EQ(entries(), 1u);
    // A wide path opens the file without relying on the narrow code page.
    std::ifstream file(folder.path() / L"res_loc_Школа №5.txt", std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(content, "\xd8\xea\xee\xeb\xe0\r\n");
}

} // namespace
} // namespace zeltir

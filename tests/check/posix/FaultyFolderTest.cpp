#include "CheckRun.h"
#include "Report.h"
#include "SmallDisk.h"
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace zeltir::check {
namespace {

namespace fs = std::filesystem;
using testing::SmallDisk;
using testing::TempFolder;

const LayerFacts kLayer{{true, 1920, 1040, 96, 100, false}, {false, false, false}};

CheckOutcome checkOf(const fs::path& folder)
{
    const SecondProcess second = [](const std::vector<std::string>& arguments) {
        return runProgram(ZELTIR_CHECK_PROGRAM, arguments);
    };
    return CheckRun({folder}, kLayer, second).finish({10, 10, 0});
}

// A read-only disk (a read-only mount, which binds root as a permission bit does not) and a
// full one: the write fails with the system's reason, the lock is not tried, no report is kept,
// and the window says so.
TEST(FaultyFolder, ReadOnlyOrFullDiskFailsTheWriteAndKeepsNoReport)
{
    const struct
    {
        const char* name;
        bool (SmallDisk::*fault)();
        const char* reason;
    } faults[] = {{"read-only", &SmallDisk::makeReadOnly, "нет доступа"},
                  {"full", &SmallDisk::fill, "диск полон"}};
    for (const auto& fault : faults) {
        TempFolder folder;
        SmallDisk disk(folder.path());
        if (!disk.mounted()) {
            GTEST_SKIP() << disk.whyNot();
        }
        ASSERT_TRUE((disk.*fault.fault)()) << fault.name;
        const CheckOutcome outcome = checkOf(folder.path());
        EXPECT_EQ(outcome.exitCode, 1) << fault.name;
        EXPECT_EQ(outcome.lines[1].mark, Mark::Failure) << fault.name;
        EXPECT_NE(
            outcome.lines[1].text.find(std::string("не удалось записать строку: ") + fault.reason),
            std::string::npos)
            << outcome.lines[1].text;
        EXPECT_EQ(outcome.lines[2].text, "Блокировки не проверены: в папку нельзя писать");
        EXPECT_FALSE(outcome.reportKept) << fault.name;
        EXPECT_TRUE(outcome.reportNote.starts_with(
            std::string("Отчёт не сохранён: в эту папку нельзя писать: ") + fault.reason))
            << outcome.reportNote;
        // Not even an empty report file, which a full disk still lets the writer make.
        EXPECT_FALSE(fs::exists(folder.path() / std::string(kReportFileName))) << fault.name;
    }
}

// A shortcut whose working folder is the account's desktop.
TEST(FaultyFolder, TheDesktopIsNamedAsTheResultsPlace)
{
    TempFolder home;
    fs::create_directories(home.path() / ".config");
    fs::create_directory(home.path() / "Рабочий стол");
    std::ofstream(home.path() / ".config/user-dirs.dirs")
        << "XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n";
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.path().c_str(), 1);
    const CheckOutcome outcome = checkOf(home.path() / "Рабочий стол");
    ::setenv("HOME", oldHome.c_str(), 1);
    EXPECT_EQ(outcome.lines[0].mark, Mark::Warning);
    EXPECT_NE(outcome.lines[0].text.find("Это рабочий стол пользователя"), std::string::npos)
        << outcome.lines[0].text;
}

} // namespace
} // namespace zeltir::check

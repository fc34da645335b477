#include "DesktopRun.h"

#include "CommandLine.h"
#include "PathText.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zeltir::standings {
namespace {

namespace fs = std::filesystem;

using testing::fileText;

const fs::path kFixtures = pathOf(ZELTIR_STANDINGS_FIXTURES);

// A copy of the fixture contest in a folder whose name is not ASCII, as organisers name theirs.
class DesktopRun : public ::testing::Test
{
  protected:
    DesktopRun() : folder_(temp_.path() / pathOf("Итоги «Зельтира»"))
    {
        fs::create_directory(folder_);
        fs::copy(kFixtures / "contest", folder_);
    }

    // Paths as the tool takes and gives them, in UTF-8; `at` as the file system takes them.
    std::string folder() const { return textOf(folder_); }
    std::string in(const char* name) const { return textOf(at(name)); }
    fs::path at(const char* name) const { return folder_ / name; }

    // What the message says of the fixture contest's problems, after its first line.
    static std::string reportedProblems()
    {
        return "\n\nЗамечания (строки и файлы с ошибками в таблицу не вошли):\n" +
               fileText(kFixtures / "expected" / "problems.txt");
    }

  private:
    const testing::TempFolder temp_;
    const fs::path folder_;
};

TEST_F(DesktopRun, WritesBothFilesInTheFolderDroppedOrStartedInAndListsTheProblems)
{
    for (const auto& [inputs, working] :
         {std::pair<std::vector<std::string>, std::string>{{folder()}, "elsewhere"},
          {{}, folder()},
          {{in("res_loc_7.txt"), in("res_loc_12.txt"), in("res_loc_3_4.txt"), in("res_loc_5.txt"),
            in("res_loc_.txt")},
           "elsewhere"}}) {
        fs::remove(at(kDesktopPageName));
        const DesktopOutcome outcome = runFromDesktop(inputs, working);
        EXPECT_EQ(outcome.exitCode, kSomeUnread);
        EXPECT_EQ(outcome.page, in(kDesktopPageName));
        if (inputs.size() < 2) {
            // The same files as the command line reads, so the same table.
            EXPECT_EQ(fileText(at(kDesktopTableName)),
                      fileText(kFixtures / "expected" / "standings.csv"));
            EXPECT_EQ(outcome.message, "Таблица мест записана: " + in(kDesktopPageName) +
                                           " и standings.csv." + reportedProblems());
        }
        EXPECT_NE(fileText(at(kDesktopPageName)).find("<td>Иванов, Петров</td>"),
                  std::string::npos);
    }
}

TEST_F(DesktopRun, ListsTheFirstTwentyProblemsAndCountsTheRest)
{
    for (const char* name : {"res_loc_.txt", "res_loc_3_4.txt", "res_loc_5.txt", "res_loc_7.txt"}) {
        fs::remove(at(name));
    }
    std::ofstream(at("res_loc_12.txt"), std::ios::app) << std::string(25, '\n');
    const DesktopOutcome outcome = runFromDesktop({folder()}, "");
    EXPECT_EQ(outcome.exitCode, kSomeUnread);

    // The file's eight lines are read; the 25 empty ones after them are not.
    std::string expected;
    for (int line = 9; line < 9 + 20; ++line) {
        expected +=
            "res_loc_12.txt:" + std::to_string(line) + ": строка не прочитана: пустая строка: «»\n";
    }
    EXPECT_TRUE(outcome.message.ends_with(":\n" + expected + "…и ещё 5.\n")) << outcome.message;
}

TEST_F(DesktopRun, WritesNothingWhenNoRunCanBeRead)
{
    const testing::TempFolder empty;
    const DesktopOutcome outcome = runFromDesktop({}, textOf(empty.path()));
    EXPECT_EQ(outcome.exitCode, kSomeUnread);
    EXPECT_TRUE(outcome.page.empty());
    EXPECT_EQ(outcome.message,
              "Таблица мест не составлена: не прочитано ни одного результата.\n\n" +
                  textOf(empty.path()) + ": в папке нет файлов res_loc_*.txt\n");
    EXPECT_TRUE(fs::is_empty(empty.path()));
}

TEST_F(DesktopRun, SaysSoWhenTheTableCannotBeWritten)
{
    fs::create_directory(at(kDesktopTableName));
    const DesktopOutcome outcome = runFromDesktop({folder()}, "");
    EXPECT_EQ(outcome.exitCode, kCannotRun);
    EXPECT_TRUE(outcome.page.empty());
    EXPECT_TRUE(
        outcome.message.starts_with("Таблица мест не записана: " + in(kDesktopTableName) + ": "))
        << outcome.message;
    EXPECT_FALSE(fs::exists(at(kDesktopPageName)));
}

} // namespace
} // namespace zeltir::standings

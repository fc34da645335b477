/*
 * Checks readResultText, which turns the text of one result file into runs and problems. It covers
 * how lines are split, how a repeated line becomes one run with a note, how each unreadable line
 * is reported by number while reading goes on, and how UTF-8 lines are read with a single warning.
 * schoolOfFileName is checked on which file names yield a school. Lines are built by line() from
 * the Windows-1251 pieces, and lineNumbers lists the source line of each kept run.
 */
#include "ResultFileReader.h"

#include "PathText.h"

#include <gtest/gtest.h>

namespace zeltir::standings {
namespace {

// "Этап №", "Время: " and "досрочно" in Windows-1251, to build lines from.
const std::string kStage = "\xdd\xf2\xe0\xef \xb9";
const std::string kTime = "\xc2\xf0\xe5\xec\xff: ";
const std::string kEarly = "\xe4\xee\xf1\xf0\xee\xf7\xed\xee";

// Builds one result line: the names, two number columns, then the stage and the time, ending
// early; the second column is the school "12" that every test here passes.
std::string line(const std::string& names, const std::string& stage, const std::string& time)
{
    return names + "  7  12  " + kStage + stage + "  " + kTime + time + " " + kEarly;
}

// One number per kept run, in run order, so a dropped or merged line shows up as a missing number.
std::vector<int> lineNumbers(const ReadResult& result)
{
    std::vector<int> numbers;
    for (std::size_t run = 0; run < result.runs.size(); ++run) {
        numbers.push_back(result.runs.lineNumber(run));
    }
    return numbers;
}

TEST(ResultFileReader, KeepsARepeatedLineOnceWithTheLinesItStoodOn)
{
    const std::string twice = line("A", "9", "00:52:40");
    ReadResult result;
    readResultText(twice + "\r\n" + line("B", "3", "00:10:00") + "\r\n" + twice + "\r\n" + twice +
                       "\r\n",
                   "res_loc_12.txt", "12", result);

    EXPECT_TRUE(result.problems.empty());
    ASSERT_EQ(lineNumbers(result), (std::vector<int>{1, 2}));
    EXPECT_EQ(result.runs.notes(0),
              (std::vector<std::string>{"строка повторена в файле: строки 1, 3, 4"}));
    EXPECT_TRUE(result.runs.notes(1).empty());
    EXPECT_EQ(result.runs.file(0), "res_loc_12.txt");
}

TEST(ResultFileReader, ReportsEachUnreadableLineByNumberAndReadsOn)
{
    ReadResult result;
    readResultText(line("A", "1", "00:00:00") + "\r\n" + "\r\n" + line("B\x98", "2", "00:01:00") +
                       "\r\n" + line("C", "3", "00:02:00") + "\r\n" +
                       line("D", "4", "00:03:00").substr(0, 20),
                   "f.txt", "12", result);

    EXPECT_EQ(lineNumbers(result), (std::vector<int>{1, 4}));
    ASSERT_EQ(result.problems.size(), 3u);
    EXPECT_EQ(describe(result.problems[0]), "f.txt:2: строка не прочитана: пустая строка: «»");
    const std::string undecodable =
        "f.txt:3: строка не прочитана: байт без знака в Windows-1251: «B\xef\xbf\xbd  7  12  ";
    // Only the message's start is compared, as far as the columns after the names.
    EXPECT_EQ(describe(result.problems[1]).substr(0, undecodable.size()), undecodable);
    // The cut line is still numbered 5, though it has no line end.
    EXPECT_EQ(result.problems[2].lineNumber, 5);
    for (const Problem& problem : result.problems) {
        EXPECT_EQ(problem.kind, Problem::Kind::Error);
    }
}

TEST(ResultFileReader, TakesLineFeedsAloneAndALastLineWithoutEnd)
{
    ReadResult result;
    // The first line ends in a bare LF and the last has no end at all; both still become runs.
    readResultText(line("A", "1", "00:00:00") + "\n" + line("B", "2", "00:01:00"), "f.txt", "12",
                   result);
    EXPECT_TRUE(result.problems.empty());
    EXPECT_EQ(lineNumbers(result), (std::vector<int>{1, 2}));
}

TEST(ResultFileReader, ReadsUtf8LinesWithAWarning)
{
    ReadResult result;
    readResultText("\xef\xbb\xbf"
                   "Б  7  12  Этап №5  Время: 00:14:09 досрочно\r\n" +
                       line("A", "1", "00:00:00") + "\r\n" + "В  7  12 - Зельтир не начат\r\n",
                   "res_loc_12.txt", "12", result);

    ASSERT_EQ(result.runs.size(), 3u);
    EXPECT_EQ(result.runs.names(0), "Б");
    EXPECT_EQ(result.runs.stage(0), 5);
    EXPECT_EQ(result.runs.time(0), "00:14:09");
    EXPECT_EQ(result.runs.ending(2), Ending::NotStarted);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].kind, Problem::Kind::Warning);
    EXPECT_EQ(describe(result.problems[0]),
              "res_loc_12.txt: предупреждение: строки в UTF-8 вместо Windows-1251, прочитаны "
              "как UTF-8: 1, 3");
}

TEST(ResultFileReader, FindsTheSchoolInTheFileName)
{
    // The school is whatever stands between res_loc_ and .txt, underscores, letters and spaces
    // included; an empty school is still a found school, "", unlike a name that does not fit.
    EXPECT_EQ(schoolOfFileName(pathOf("a/res_loc_12.txt")), "12");
    EXPECT_EQ(schoolOfFileName(pathOf("res_loc_.txt")), "");
    EXPECT_EQ(schoolOfFileName(pathOf("res_loc_3_4.txt")), "3_4");
    EXPECT_EQ(schoolOfFileName(pathOf("res_loc_лицей 5.txt")), "лицей 5");
#ifndef _WIN32
    // Copied without converting the name from the Windows code page: only a POSIX name can
    // hold bytes that are not UTF-8.
    EXPECT_EQ(schoolOfFileName("res_loc_\xeb\xe8\xf6\xe5\xe9.txt"), "лицей");
#endif
    // The name must end in a lower-case .txt and start with the res_loc_ prefix including its
    // underscore.
    for (const char* name : {"res_loc_12.TXT", "res_loc_12.txt.bak", "notes.txt", "res_loc.txt",
                             "res_loc_12", "12.txt"}) {
        EXPECT_FALSE(schoolOfFileName(pathOf(name))) << name;
    }
}

} // namespace
} // namespace zeltir::standings

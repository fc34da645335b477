/*
 * Runs the whole tool through runStandings on the fixture contest, capturing its output and error
 * streams. The tests check the text table, the CSV, the HTML page with its chart and school
 * summary, the school filter, exit codes, and reports of unusable inputs. Expected text output is
 * made with writeText on FixedRows, so the table layout is not restated here. The CSV is parsed
 * back with libcsv and the page's cells with regular expressions. kStandings and kProblems hold
 * the full expected ranking and error report that several tests share.
 */
#include "CommandLine.h"
#include "FixedRows.h"
#include "TempFolder.h"
#include "TextOutput.h"

#include <csv.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <stdlib.h>

namespace zeltir::standings {
namespace {

// The fixture contest: six result files in Windows-1251 with CR LF, one of them in UTF-8 by
// mistake, and a file that is not a result file. They hold every line form the program
// writes, a line written twice, names holding the separators, a school typed with "/", an
// empty school, names a spreadsheet or a browser would take for code, and lines that cannot be
// read: a byte outside the code page, an empty line, a line of another school, and a last line
// cut short.
const std::string kContest = std::string(ZELTIR_STANDINGS_FIXTURES) + "/contest";

// Each row's cells line up with kColumnTitles, as csvRecords relies on. Two runs at 00:47:05 share
// place 1 and the next is 3. Every run without a stage shares place 11, in input order.
const std::vector<TableRow> kStandings = {
    {"1", "Иванов, Петров", "7", "12", "Зельтир завершен", "00:47:05", "досрочно", ""},
    {"1", "Соколова", "4", "5", "Зельтир завершен", "00:47:05", "досрочно", ""},
    {"3", "Громов", "7", "12", "Зельтир завершен", "00:55:10", "Время истекло!", ""},
    {"4", "Новиков", "10", "", "20", "00:58:00", "досрочно", ""},
    {"5", "", "", "12", "10", "00:30:00", "досрочно", ""},
    {"6", "Кузнецов", "7", "12", "9", "00:52:40", "Время истекло!",
     "строка повторена в файле: строки 3, 4"},
    {"7", "Сидорова", "8", "12", "5", "00:14:09", "досрочно", ""},
    {"7", "Ёлкина", "5", "7", "5", "00:14:09", "досрочно", ""},
    {"9", "Лебедев  Этап №3  Время: 00:01:00 досрочно", "6", "7", "2", "00:03:00", "досрочно",
     "граница имён и класса неоднозначна"},
    {"10", "Павлов", "11", "3/4", "1", "00:00:00", "досрочно", ""},
    {"11", "Орлова", "9", "12", "", "", "Зельтир не начат", ""},
    {"11", "Белов", "6", "12", "", "", "Время истекло!", ""},
    {"11", "=HYPERLINK(\"http://x\",\"y\")", "7", "9", "", "", "Зельтир не начат", ""},
    {"11", "+1+2", "@SUM(1)", "9", "", "", "Зельтир не начат", ""},
    {"11", "-", "-5", "9", "", "", "Зельтир не начат", ""},
    {"11", "\tТабов", "5", "9", "", "", "Зельтир не начат", ""},
    {"11", "\rКаретов", "5", "9", "", "", "Зельтир не начат", ""},
    {"11", "<script>alert(1)</script> & <img src=x onerror=alert(1)>", "8", "9", "", "",
     "Зельтир не начат", ""},
};

// The error stream's lines, ordered by file name and then by line; an unread line is quoted whole,
// and the UTF-8 warning carries no line number before its colon.
const std::string kProblems =
    kContest +
    "/res_loc_3_4.txt:2: строка не прочитана: байт без знака в Windows-1251: "
    "«Ким\xef\xbf\xbd  11  3/4  Этап №2  Время: 00:05:00 досрочно»\n" +
    kContest + "/res_loc_3_4.txt:3: строка не прочитана: пустая строка: «»\n" + kContest +
    "/res_loc_5.txt: предупреждение: строки в UTF-8 вместо Windows-1251, прочитаны как UTF-8: "
    "1\n" +
    kContest +
    "/res_loc_7.txt:3: строка не прочитана: школа в строке не та, что в имени файла («7»): "
    "«Зайцев  8  8  Этап №4  Время: 00:20:00 досрочно»\n" +
    kContest +
    "/res_loc_7.txt:4: строка не прочитана: нет окончания «досрочно», «Время истекло!» или "
    "«Зельтир не начат»: строка оборвана или записана не программой: "
    "«Морозов  8  7  Этап №20  Вре»\n";

// What one call of runStandings gave: its return value and what it wrote to each stream.
struct ToolRun
{
    int exitCode;
    std::string out;
    std::string err;
};

// Prepends a program name as argv[0]; argv points into args, which lives until runStandings
// returns.
ToolRun standings(std::vector<std::string> args)
{
    args.insert(args.begin(), "zeltir-standings");
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int code = runStandings(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

std::string textTable(const std::vector<TableRow>& rows)
{
    std::ostringstream out;
    writeText(out, FixedRows(rows));
    return out.str();
}

// Reads CSV back with libcsv's strict parser, so the quoting is checked by another hand.
std::vector<std::vector<std::string>> parsedCsv(std::string_view text)
{
    // rows begins with one empty record for the field callback to fill, and the record callback
    // opens the next one, so after parsing a trailing empty record remains.
    struct Records
    {
        std::vector<std::vector<std::string>> rows{{}};
    } records;
    csv_parser parser;
    // CSV_STRICT rejects malformed quoting and CSV_STRICT_FINI a quoted field left open at the
    // end, so a quoting fault shows as a failed parse.
    EXPECT_EQ(csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI), 0);
    const auto field = [](void* data, std::size_t size, void* into) {
        static_cast<Records*>(into)->rows.back().emplace_back(static_cast<char*>(data), size);
    };
    const auto record = [](int, void* into) { static_cast<Records*>(into)->rows.emplace_back(); };
    // csv_parse returns how many bytes it consumed; fewer than the whole text means it stopped at
    // an error.
    EXPECT_EQ(csv_parse(&parser, text.data(), text.size(), field, record, &records), text.size());
    // csv_fini delivers the last field and record when the text does not end in a line break.
    csv_fini(&parser, field, record, &records);
    csv_free(&parser);
    // Drops the empty record the last record callback opened.
    records.rows.pop_back();
    return records.rows;
}

// The CSV's records: the titles, then the rows with an apostrophe before every cell that a
// spreadsheet would evaluate.
std::vector<std::vector<std::string>> csvRecords(const std::vector<TableRow>& rows)
{
    // The expected records start with the titles; then each cell beginning with =, +, -, @, tab or
    // CR gets a leading apostrophe, so "-5" becomes "'-5" and "-" becomes "'-", while an empty
    // cell stays empty.
    std::vector<std::vector<std::string>> all{{kColumnTitles.begin(), kColumnTitles.end()}};
    for (const TableRow& row : rows) {
        auto& cells = all.emplace_back();
        for (const std::string& cell : row) {
            const bool formula = !cell.empty() && std::string_view("=+-@\t\r").find(cell[0]) !=
                                                      std::string_view::npos;
            cells.push_back(formula ? "'" + cell : cell);
        }
    }
    return all;
}

// The cells of the HTML page's rows that `rowPattern` finds (its first group holding the
// cells), with the five escapes undone.
std::vector<std::vector<std::string>> cellsOfRows(const std::string& page,
                                                  const std::regex& rowPattern)
{
    // Matches only cells with no '<' inside, which holds as long as the page escapes every '<' in
    // a cell.
    static const std::regex cellPattern("<td[^>]*>([^<]*)</td>");
    std::vector<std::vector<std::string>> rows;
    for (std::sregex_iterator row(page.begin(), page.end(), rowPattern), end; row != end; ++row) {
        const std::string cells = (*row)[1];
        auto& cellTexts = rows.emplace_back();
        for (std::sregex_iterator cell(cells.begin(), cells.end(), cellPattern); cell != end;
             ++cell) {
            std::string text = (*cell)[1];
            // &amp; is undone last, so "&amp;lt;" turns into "&lt;" and not into "<".
            for (const auto& [escape, letter] : {std::pair{"&lt;", "<"},
                                                 {"&gt;", ">"},
                                                 {"&quot;", "\""},
                                                 {"&#39;", "'"},
                                                 {"&amp;", "&"}}) {
                text = std::regex_replace(text, std::regex(escape), letter);
            }
            cellTexts.push_back(text);
        }
    }
    return rows;
}

// The cells of the full table's body rows.
std::vector<std::vector<std::string>> htmlCells(const std::string& page)
{
    // A body row is <tr> followed directly by <td> cells on one line; [^\n]* keeps a match from
    // running across rows, and rows with a class attribute are not matched.
    return cellsOfRows(page, std::regex("<tr>(<td[^\\n]*)</tr>"));
}

using testing::fileText;

// The contest holds unreadable lines, so the exit code is kSomeUnread, yet every readable run is
// still ranked and printed.
TEST(StandingsTool, RanksTheFixtureContestAndReportsEveryLineItCouldNotRead)
{
    const ToolRun run = standings({kContest});
    EXPECT_EQ(run.exitCode, kSomeUnread);
    EXPECT_EQ(run.out, textTable(kStandings));
    EXPECT_EQ(run.err, kProblems);
}

TEST(StandingsTool, WritesTheSameStandingsAsCsv)
{
    const ToolRun run = standings({"--csv", kContest});
    EXPECT_EQ(run.exitCode, kSomeUnread);
    // The CSV opens with a UTF-8 byte order mark, which is stripped before parsing.
    ASSERT_EQ(run.out.substr(0, 3), "\xef\xbb\xbf");
    EXPECT_EQ(parsedCsv(std::string_view(run.out).substr(3)), csvRecords(kStandings));
    EXPECT_EQ(run.err, kProblems);
}

TEST(StandingsTool, WritesTheSameStandingsAsAPageBesideTheTable)
{
    const testing::TempFolder folder;
    const auto page = folder.path() / "board.html";
    // --html may follow the input; the page is written to the given path while the text table
    // still goes to out.
    const ToolRun run = standings({kContest, "--html", page.string()});
    EXPECT_EQ(run.exitCode, kSomeUnread);
    EXPECT_EQ(run.out, textTable(kStandings));

    std::vector<std::vector<std::string>> expected;
    for (const TableRow& row : kStandings) {
        expected.emplace_back(row.begin(), row.end());
    }
    const std::string html = fileText(page);
    EXPECT_EQ(htmlCells(html), expected);
    EXPECT_NE(html.find("<h1>Зельтир 2013: итоги</h1>"), std::string::npos);
}

// The heights of each bar's three parts, by class, in the order the chart draws them.
std::vector<std::vector<int>> barHeights(const std::string& page)
{
    // A bar is a reached rect followed by its early and timeout rects; a new bar starts at each
    // reached rect, so the parts must appear in that order.
    static const std::regex barPattern(
        "<rect class=\"(reached|early|timeout)\" x=\"[0-9]+\" y=\"[0-9]+\" width=\"[0-9]+\" "
        "height=\"([0-9]+)\"");
    std::vector<std::vector<int>> bars;
    for (std::sregex_iterator part(page.begin(), page.end(), barPattern), end; part != end;
         ++part) {
        if ((*part)[1] == "reached") {
            bars.emplace_back();
        }
        // bars.back() needs a reached rect before any other part.
        bars.back().push_back(std::stoi((*part)[2]));
    }
    return bars;
}

std::vector<std::vector<std::string>> schoolRows(const std::string& page)
{
    return cellsOfRows(page, std::regex("<tr class=\"school\">(.*)</tr>"));
}

// The page made at a moment the test fixes, as reproducible builds fix it.
std::string fixedPage(const std::filesystem::path& page)
{
    ::setenv("SOURCE_DATE_EPOCH", "1766000000", 1);
    // SOURCE_DATE_EPOCH is set only around this run, so the page's stated moment is fixed while
    // other tests see the real clock.
    standings({kContest, "--html", page.string()});
    ::unsetenv("SOURCE_DATE_EPOCH");
    return fileText(page);
}

TEST(StandingsTool, DrawsHowFarTheRunsGotAndSumsUpEachSchool)
{
    const testing::TempFolder folder;
    const std::string page = fixedPage(folder.path() / "board.html");

    // Ten runs were started, so a run is 20 of the chart's 200 units. Per bar: got there, left
    // there, timed out there; stages 1 to 20, then the finish.
    const std::vector<std::vector<int>> runs = {
        {10, 1, 0}, {9, 1, 0}, {8, 0, 0}, {8, 0, 0}, {8, 2, 0}, {6, 0, 0}, {6, 0, 0},
        {6, 0, 0},  {6, 0, 1}, {5, 1, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 0},
        {4, 0, 0},  {4, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 2, 1}};
    // Each count times 20 gives a height; the first bar {10, 1, 0} becomes 200, 20, 0.
    std::vector<std::vector<int>> heights;
    for (const auto& bar : runs) {
        heights.push_back({bar[0] * 20, bar[1] * 20, bar[2] * 20});
    }
    EXPECT_EQ(barHeights(page), heights);
    // The ten charted runs and these eight make up the eighteen rows of kStandings.
    EXPECT_NE(page.find("Не начато участий: 8."), std::string::npos);

    // By best run; the median of an even number of runs is the lower middle one.
    EXPECT_EQ(schoolRows(page),
              (std::vector<std::vector<std::string>>{{"12", "7", "2", "00:47:05", "9"},
                                                     {"5", "1", "1", "00:47:05", "финиш"},
                                                     {"", "1", "0", "—", "20"},
                                                     {"7", "2", "0", "—", "2"},
                                                     {"3/4", "1", "0", "—", "1"},
                                                     {"9", "6", "0", "—", "не начат"}}));

    // The summary and chart fill the first sheet, the table starts the next.
    const std::size_t glanceEnd = page.find("</section>");
    // A missing <svg> yields npos, which exceeds any position and fails this check.
    EXPECT_LT(page.find("<svg"), glanceEnd);
    EXPECT_GT(page.find("<table class=\"standings\">"), glanceEnd);
    EXPECT_NE(page.find("section.glance { break-after: page; }"), std::string::npos);
}

TEST(StandingsTool, SignsThePageWithTheContestItsMomentAndItsFiles)
{
    const testing::TempFolder folder;
    const std::string page = fixedPage(folder.path() / "board.html");
    // The footer names the res_loc_ files in path order, res_loc_7.txt included despite its unread
    // lines, and leaves out notes.txt.
    EXPECT_NE(page.find("<footer>Зельтир 2013. Страница составлена 17.12.2025 19:33 из файлов: " +
                        kContest + "/res_loc_.txt, " + kContest + "/res_loc_12.txt, " + kContest +
                        "/res_loc_3_4.txt, " + kContest + "/res_loc_5.txt, " + kContest +
                        "/res_loc_7.txt, " + kContest + "/res_loc_9.txt.</footer>"),
              std::string::npos);
    // The fixed moment makes the same page byte for byte.
    EXPECT_EQ(fixedPage(folder.path() / "again.html"), page);
}

TEST(StandingsTool, RanksOnlyTheSchoolsAskedFor)
{
    // --school may be repeated and placed anywhere among the inputs. Rows of other schools are
    // left out and places renumbered from 1, while kProblems still lists every unread line of
    // every file.
    const ToolRun run = standings({"--school", "12", kContest, "--school", "3/4"});
    const std::vector<TableRow> expected = {
        {"1", "Иванов, Петров", "7", "12", "Зельтир завершен", "00:47:05", "досрочно", ""},
        {"2", "Громов", "7", "12", "Зельтир завершен", "00:55:10", "Время истекло!", ""},
        {"3", "", "", "12", "10", "00:30:00", "досрочно", ""},
        {"4", "Кузнецов", "7", "12", "9", "00:52:40", "Время истекло!",
         "строка повторена в файле: строки 3, 4"},
        {"5", "Сидорова", "8", "12", "5", "00:14:09", "досрочно", ""},
        {"6", "Павлов", "11", "3/4", "1", "00:00:00", "досрочно", ""},
        {"7", "Орлова", "9", "12", "", "", "Зельтир не начат", ""},
        {"7", "Белов", "6", "12", "", "", "Время истекло!", ""},
    };
    EXPECT_EQ(run.out, textTable(expected));
    EXPECT_EQ(run.err, kProblems);

    const testing::TempFolder folder;
    const auto page = folder.path() / "board.html";
    standings({"--school", "12", kContest, "--html", page.string()});
    // With a school filter the page's heading names the school.
    EXPECT_NE(fileText(page).find("<h1>Зельтир 2013: итоги, школа 12</h1>"), std::string::npos);
}

TEST(StandingsTool, ReadsAFileReachedTwiceOnceAndExitsCleanWhenAllIsRead)
{
    // The third path reaches res_loc_5.txt again through .., yet its runs appear once.
    const ToolRun run = standings({kContest + "/res_loc_5.txt", kContest + "/res_loc_.txt",
                                   kContest + "/../contest/res_loc_5.txt"});
    // Only a warning was reported, so the exit code is kAllRead.
    EXPECT_EQ(run.exitCode, kAllRead);
    EXPECT_EQ(run.out,
              textTable({
                  {"1", "Соколова", "4", "5", "Зельтир завершен", "00:47:05", "досрочно", ""},
                  {"2", "Новиков", "10", "", "20", "00:58:00", "досрочно", ""},
              }));
    // A warning alone does not spoil the exit code.
    EXPECT_EQ(run.err, kContest + "/res_loc_5.txt: предупреждение: строки в UTF-8 вместо "
                                  "Windows-1251, прочитаны как UTF-8: 1\n");
}

TEST(StandingsTool, ReportsInputsItCannotUse)
{
    const testing::TempFolder empty;
    const std::string missing = kContest + "/res_loc_99.txt";
    const std::string notResults = kContest + "/notes.txt";
    // A missing path, a folder with no result files and a file not named res_loc_*.txt are each
    // reported with their own message; no run is read, so the table is the empty one.
    const ToolRun run = standings({missing, empty.path().string(), notResults});
    EXPECT_EQ(run.exitCode, kSomeUnread);
    EXPECT_EQ(run.out, textTable({}));
    EXPECT_EQ(run.err, missing + ": нет такого файла или папки\n" + empty.path().string() +
                           ": в папке нет файлов res_loc_*.txt\n" + notResults +
                           ": имя не вида res_loc_<школа>.txt, и школа неизвестна\n");
}

TEST(StandingsTool, RefusesABadCommandLineOrAPageItCannotWrite)
{
    // No arguments, an unknown option, and --html or --school with no value each give kCannotRun
    // with nothing written to out.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"--bogus", kContest}, {"--html"}, {"--school"}}) {
        const ToolRun run = standings(args);
        EXPECT_EQ(run.exitCode, kCannotRun) << ::testing::PrintToString(args);
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }

    // --help writes the usage to out and counts as success.
    const ToolRun help = standings({"--help"});
    EXPECT_EQ(help.exitCode, kAllRead);
    EXPECT_NE(help.out.find("--school"), std::string::npos);

    const std::string page = kContest + "/no such folder/board.html";
    // A page that cannot be written fails the whole run with kCannotRun, and the system's error
    // text follows the path.
    const ToolRun run = standings({"--html", page, kContest + "/res_loc_.txt"});
    EXPECT_EQ(run.exitCode, kCannotRun);
    EXPECT_EQ(run.err, page + ": страница не записана: No such file or directory\n");
}

} // namespace
} // namespace zeltir::standings

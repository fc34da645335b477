/*
 * Checks the three table writers on hand-built rows fed through FixedRows, and the CSV writer on
 * ranked runs. The text table must align by letters rather than bytes and replace control
 * characters with '?'. It shows the note column only when some row has a note. The CSV must open
 * with a byte-order mark, quote every field, double inner quotes and end rows with CRLF. It must
 * also put an apostrophe before formula-like starts while leaving the tool's own texts alone, and
 * give the same bytes through its ranked-rows and generic paths. The HTML page must escape all
 * text and refer only to its own parts.
 */
#include "CsvOutput.h"
#include "FixedRows.h"
#include "HtmlOutput.h"
#include "Ranking.h"
#include "TextOutput.h"

#include <gtest/gtest.h>
#include <sstream>

namespace zeltir::standings {
namespace {

// The second row carries a quote, an apostrophe, an angle bracket, an ampersand, an empty class
// and a slash in the school, so the escaping in each format shows.
const std::vector<TableRow> kRows = {
    {"1", "Иванов, Петров", "7", "12", "Зельтир завершен", "00:47:05", "досрочно", ""},
    {"10", "О'Нил \"Лис\" <b>&", "", "3/4", "9", "00:52:40", "Время истекло!", ""},
};

// Takes the row by value and returns the changed copy, leaving kRows untouched.
TableRow withNote(TableRow row, const char* note)
{
    row[kNote] = note;
    return row;
}

// Only the heading is set; every other page fact keeps its default.
PageFacts titled(std::string heading)
{
    PageFacts facts;
    facts.heading = std::move(heading);
    return facts;
}

// Collects all that the writer puts into the stream as one string.
template <typename Write> std::string written(Write write)
{
    std::ostringstream out;
    write(out);
    return out.str();
}

// The names column is 16 letters wide, the length of the longest name, О'Нил "Лис" <b>&. So
// Иванов, Петров, with 14 letters, gets two spaces of padding even though its byte length is far
// larger. Places are right-aligned in a width of five, and the last column gets no trailing
// padding.
TEST(TextOutput, AlignsColumnsByLettersNotBytes)
{
    const std::string text = written([](std::ostream& out) { writeText(out, FixedRows(kRows)); });
    EXPECT_EQ(text,
              "Место  Имена             Класс  Школа  Этап              Время     Статус\n"
              "-----  ----------------  -----  -----  ----------------  --------  --------------\n"
              "    1  Иванов, Петров    7      12     Зельтир завершен  00:47:05  досрочно\n"
              "   10  О'Нил \"Лис\" <b>&         3/4    9                 00:52:40  Время "
              "истекло!\n");
}

TEST(TextOutput, ShowsNotesOnlyWhenThereAreAnyAndNeverControlCharacters)
{
    const std::vector<TableRow> rows = {withNote(kRows[0], "строка повторена"),
                                        withNote(kRows[1], "")};
    std::vector<TableRow> hostile = {kRows[0]};
    // An escape sequence and a tab, each of which must reach the output as a single '?'.
    hostile[0][kNames] = "\x1b[2JА\tБ";

    EXPECT_NE(
        written([&](std::ostream& out) { writeText(out, FixedRows(rows)); }).find("  Примечание\n"),
        std::string::npos);
    EXPECT_NE(written([&](std::ostream& out) {
                  writeText(out, FixedRows(rows));
              }).find("  досрочно        строка повторена\n"),
              std::string::npos);
    EXPECT_NE(
        written([&](std::ostream& out) { writeText(out, FixedRows(hostile)); }).find("  ?[2JА?Б  "),
        std::string::npos);
}

// Rows come out in the order given, not sorted by place, and the comma inside the note stays
// within its quoted field.
TEST(CsvOutput, QuotesEveryFieldAndDoublesQuotes)
{
    const std::vector<TableRow> rows = {kRows[1], withNote(kRows[0], "a, b")};
    EXPECT_EQ(written([&](std::ostream& out) { writeCsv(out, FixedRows(rows)); }),
              "\xef\xbb\xbf\"Место\",\"Имена\",\"Класс\",\"Школа\",\"Этап\",\"Время\",\"Статус\","
              "\"Примечание\"\r\n"
              "\"10\",\"О'Нил \"\"Лис\"\" <b>&\",\"\",\"3/4\",\"9\",\"00:52:40\",\"Время "
              "истекло!\",\"\"\r\n"
              "\"1\",\"Иванов, Петров\",\"7\",\"12\",\"Зельтир завершен\",\"00:47:05\","
              "\"досрочно\",\"a, b\"\r\n");
}

// Only a leading '=', '+', '-', '@', tab or carriage return earns the apostrophe. It goes inside
// the quotes, and inner quotes are still doubled after it.
TEST(CsvOutput, StartsFieldsASpreadsheetWouldEvaluateWithAnApostrophe)
{
    // Each case: a field as typed, and as its CSV cell holds it between the quotes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")"},
        {"+1+2", "'+1+2"},
        {"-2+3", "'-2+3"},
        {"@SUM(1)", "'@SUM(1)"},
        {"\tА", "'\tА"},
        {"\rА", "'\rА"},
        {"-", "'-"},
        // Only the first character counts, and only these six.
        {" =1", " =1"},
        {"'=1", "'=1"},
        {"А=1", "А=1"},
        {"\xe2\x88\x92"
         "1",
         "\xe2\x88\x92"
         "1"},
        {"#1", "#1"},
        {"", ""},
    };
    for (const auto& [typed, cell] : cases) {
        // Each free-text column is tried. The note is the last column, so its cell ends with CRLF,
        // while the others are followed by a comma.
        for (const Column column : {kNames, kClass, kSchool, kNote}) {
            TableRow row = kRows[0];
            row[column] = typed;
            const std::string csv =
                written([&](std::ostream& out) { writeCsv(out, FixedRows({row})); });
            EXPECT_NE(csv.find(",\"" + cell + "\"" + (column == kNote ? "\r\n" : ",")),
                      std::string::npos)
                << typed << " in column " << column;
        }
    }
}

// Times, stage words, statuses and the notes the tool writes must never gain an apostrophe.
TEST(CsvOutput, LeavesEveryTextTheToolMakesAsItIs)
{
    const std::vector<TableRow> rows = {
        {"1", "А", "7", "12", "Зельтир завершен", "00:47:05", "досрочно", ""},
        {"2", "А", "7", "12", "20", "00:58:00", "Время истекло!",
         "строка повторена в файле: строки 1, 2"},
        {"3", "А", "7", "12", "", "", "Зельтир не начат", "граница имён и класса неоднозначна"},
    };
    const std::string csv = written([&](std::ostream& out) { writeCsv(out, FixedRows(rows)); });
    EXPECT_EQ(csv.find('\''), std::string::npos) << csv;
}

TEST(CsvOutput, WritesRankedRunsAsTheirRowsRead)
{
    // Texts of every length the copy treats apart, quotes, formula starts, a note, and enough
    // runs that the records go out in several blocks.
    const std::vector<std::string> names = {"",
                                            "А",
                                            "=1",
                                            "\"",
                                            "Ким \"Лис\"",
                                            "-2+3 и ещё много букв",
                                            "\t\"x\"",
                                            "@SUM(1)\"\"",
                                            std::string(40, '"'),
                                            std::string(70, 'z')};
    RunList list;
    // The returned file index tags every run added below, and index + 1 serves as each run's line
    // number.
    const std::uint32_t file = list.addFile("res_loc_1.txt");
    for (int index = 0; index < 3000; ++index) {
        ResultEntry entry;
        entry.names = names[static_cast<std::size_t>(index) % names.size()];
        entry.schoolClass = names[static_cast<std::size_t>(index / 3) % names.size()];
        entry.school = names[static_cast<std::size_t>(index / 7) % names.size()];
        // Casting index % 3 cycles each run through three reach values and three ending values.
        entry.reach = static_cast<Reach>(index % 3);
        // Only runs at a stage get one, kept within 1 to 20 by 1 + index % 20.
        entry.stage = entry.reach == Reach::Stage ? 1 + index % 20 : 0;
        entry.time = entry.reach == Reach::NeverStarted ? "" : "00:12:34";
        entry.ending = static_cast<Ending>(index % 3);
        const std::size_t run = list.add(entry, file, index + 1);
        // Runs 0, 500, …, 2500 get two notes each, the first with a formula start and quotes, so
        // note joining and escaping are also compared.
        if (index % 500 == 0) {
            list.addNote(run, "=строка \"повторена\"");
            list.addNote(run, "ещё");
        }
    }
    const std::vector<RankedRun> ranked = rank(list);
    const RankedRows rows(list, ranked);

    const std::string straight = written([&](std::ostream& out) { writeCsv(out, rows); });
    // The cast sends the same rows through the writeCsv taking TableRows, so the generic path is
    // compared byte for byte with the one chosen for RankedRows.
    const std::string byRows =
        written([&](std::ostream& out) { writeCsv(out, static_cast<const TableRows&>(rows)); });
    // More than 131072 bytes, enough that the records go out in several blocks as the comment
    // above asks.
    EXPECT_GT(straight.size(), std::size_t{1} << 17);
    EXPECT_TRUE(straight == byRows);
}

TEST(HtmlOutput, IsOneEscapedPageWithNothingFetched)
{
    const std::string page = written([](std::ostream& out) {
        writeHtml(out, titled("Итоги <школа 12>"), {}, FixedRows(kRows));
    });

    // rfind from position 0 can only match at the start, so this checks that the page begins with
    // exactly this prefix and escaped title.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                         "<title>Итоги &lt;школа 12&gt;</title>",
                         0),
              0u);
    // The apostrophe, quotes, angle brackets and ampersand come out as entities, and the empty
    // class stays an empty cell.
    EXPECT_NE(page.find("<tr><td class=\"place\">10</td><td>О&#39;Нил &quot;Лис&quot; "
                        "&lt;b&gt;&amp;</td><td></td><td>3/4</td><td>9</td><td>00:52:40</td>"
                        "<td>Время истекло!</td></tr>\n"),
              std::string::npos);
    EXPECT_EQ(page.find("Примечание"), std::string::npos);
    for (const char* outside : {"src=", "href=", "<script", "@import"}) {
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    }
    // The only references are to the page's own parts.
    for (std::size_t at = page.find("url("); at != std::string::npos;
         at = page.find("url(", at + 1)) {
        EXPECT_EQ(page[at + 4], '#') << page.substr(at, 20);
    }
    EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");

    // One non-empty note is enough for the header to end with the note column.
    const std::vector<TableRow> noted = {withNote(kRows[0], "note")};
    EXPECT_NE(written([&](std::ostream& out) {
                  writeHtml(out, titled(""), {}, FixedRows(noted));
              }).find("<th>Примечание</th></tr>"),
              std::string::npos);
}

} // namespace
} // namespace zeltir::standings

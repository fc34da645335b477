/*
 * Feeds hand-built facts to each check's line builder and compares the mark and one piece of the
 * text for every outcome, so the wording around that piece is free to change. The remaining tests
 * use lines from linesMarked, which differ only in mark and topic. They show that marks alone
 * decide the verdict and the exit code, how one run becomes one report line, and how the window or
 * console text is laid out.
 */
#include "CheckRun.h"
#include "Checks.h"
#include "Report.h"

#include <gtest/gtest.h>

namespace zeltir::check {
namespace {

// One table row: a label printed on any mismatch, the line already built from its facts, the mark
// expected, and a piece its text must contain.
struct LineCase
{
    const char* name;
    CheckLine line;
    Mark mark;
    const char* says; // a piece of the text that tells what was found or what to do
};

// Only the kind and the two flags vary between rows; the free space is 50ull << 20 = 52,428,800
// bytes, which the plain-folder row expects to read as 50 МБ.
FolderFacts folder(FolderFacts::Kind kind, bool programHere, bool belongsHere = true)
{
    return {"C:\\Зельтир", false, 50ull << 20, kind, programHere, belongsHere, "zeltir.exe"};
}

// Fixes a 1366 × 728 area at 144 dpi, so only the window scale and whether the windows were fitted
// vary between rows.
ScreenFacts screen(int percent, bool fitted)
{
    return {true, 1366, 728, 144, percent, fitted};
}

// Each check's every outcome: its mark and what its line says.
TEST(CheckLines, MarkAndSayEachOutcome)
{
    using Kind = FolderFacts::Kind;
    using Step = ProbeFacts::Step;
    using Lock = LockFacts::Outcome;
    using State = ContestFacts::State;
    // The rows pair writer codes with reasons: a Write failure with code 5 must say no access, 112
    // a full disk, and 3 a name that is too long. A folder without zeltir.exe is only a warning
    // while the program belongs there; with the last folder flag false the line is Ok. Clock facts
    // {10, 8, 1} expect 2 lost seconds. The two public-code rows differ only in their last flag,
    // which picks the sample-folder wording.
    const LineCase cases[] = {
        {"plain folder", folderLine(folder(Kind::Plain, true)), Mark::Ok,
         "Результаты будут в папке C:\\Зельтир (диск этого ПК, свободно 50 МБ)"},
        {"desktop", folderLine(folder(Kind::Desktop, true)), Mark::Warning, "рабочий стол"},
        {"documents", folderLine(folder(Kind::Documents, true)), Mark::Warning, "папка документов"},
        {"started elsewhere", folderLine(folder(Kind::Plain, false)), Mark::Warning,
         "В этой папке нет zeltir.exe"},
        {"installed program on Linux", folderLine(folder(Kind::Plain, false, false)), Mark::Ok,
         "Результаты"},
        {"probe written", probeLine({}), Mark::Ok, "прочитана без искажений и удалена"},
        {"read-only", probeLine({Step::Write, 5}), Mark::Failure,
         "не удалось записать строку: нет доступа"},
        {"disk full", probeLine({Step::Write, 112}), Mark::Failure, "диск полон"},
        {"name too long", probeLine({Step::Write, 3}), Mark::Failure, "слишком длинное имя"},
        {"other bytes read", probeLine({Step::ReadBack, 0}), Mark::Failure,
         "прочитано не то, что записано"},
        {"not removed", probeLine({Step::Remove, 5}), Mark::Failure, "удалить пробный файл"},
        {"locks", lockLine({Lock::KeepsOut, {}}), Mark::Ok, "вторая программа ждёт"},
        {"no locks", lockLine({Lock::NoLocks, {}}), Mark::Failure,
         "две записи в одно мгновение могут перемешаться"},
        {"let in", lockLine({Lock::LetIn, {}}), Mark::Failure, "папка не даёт блокировок"},
        {"never let go", lockLine({Lock::NotTakenAfter, {}}), Mark::Failure, "занятым"},
        {"not tried", lockLine({Lock::NotTried, "в папку нельзя писать"}), Mark::Failure,
         "не проверены: в папку нельзя писать"},
        {"as designed", screenLine(screen(100, false)), Mark::Ok,
         "1366 × 728, 144 dpi; окна как по описанию"},
        {"larger", screenLine(screen(125, false)), Mark::Ok, "увеличены до 125 %"},
        {"larger, fitted", screenLine(screen(110, true)), Mark::Ok,
         "увеличены до 110 %, меньше, чем по масштабу системы"},
        {"smaller", screenLine(screen(87, true)), Mark::Warning,
         "уменьшены до 87 %, чтобы поместиться"},
        {"no screen", screenLine({}), Mark::Warning, "Экран не найден"},
        {"system Tahoma", fontLine({true, true, true}), Mark::Ok,
         "системный Tahoma, обычный и жирный"},
        {"no system bold", fontLine({true, true, false}), Mark::Warning, "без жирного начертания"},
        {"carried face", fontLine({false, true, false}), Mark::Warning, "системного Tahoma нет"},
        {"Linux face", fontLine({false, false, false}), Mark::Ok, "встроенный в программу"},
        {"on time", clockLine({10, 10, 0}), Mark::Ok, "10 тиков за 10 с, все вовремя"},
        {"late, none lost", clockLine({10, 10, 2}), Mark::Ok, "опоздали 2"},
        {"seconds lost", clockLine({10, 8, 1}), Mark::Warning, "потеряно секунд: 2"},
        {"contest", contestLine({State::Fine, "zeltir.exe", "1A2B-3C4D", "17.12.2026", false}),
         Mark::Ok, "zeltir.exe цел, отпечаток 1A2B-3C4D, файл от 17.12.2026"},
        {"missing", contestLine({State::Missing, "zeltir.exe", "", "", false}), Mark::Failure,
         "zeltir.exe не найден"},
        {"damaged", contestLine({State::Damaged, "zeltir.exe", "1A2B-3C4D", "", false}),
         Mark::Failure, "повреждён"},
        {"default code", contestLine({State::PublicCode, "zeltir.exe", "x", "", false}),
         Mark::Failure, "общим кодом по умолчанию"},
        {"sample code", contestLine({State::PublicCode, "zeltir.exe", "x", "", true}),
         Mark::Failure, "общим кодом из папки «пример»"},
        {"system", systemLine({"Windows 10", true}), Mark::Ok, "Windows 10, 64-разрядная"},
        {"old system", systemLine({"Windows Vista", false}), Mark::Failure, "не запустится"},
    };
    // EXPECT rather than ASSERT, so one bad row does not hide the rows after it.
    for (const LineCase& c : cases) {
        EXPECT_EQ(c.line.mark, c.mark) << c.name;
        // A substring search; on a miss the whole text is printed beside the row's label.
        EXPECT_NE(c.line.text.find(c.says), std::string::npos) << c.name << ": " << c.line.text;
    }
}

// Each line's topic is the one at its own position in kTopics, so the calls here pass at most four
// marks. The text is the same for every line, which leaves only the marks to tell lines apart.
std::vector<CheckLine> linesMarked(std::initializer_list<Mark> marks)
{
    static const std::string_view kTopics[] = {"папка", "запись", "блокировки", "экран"};
    std::vector<CheckLine> lines;
    for (const Mark mark : marks) {
        lines.push_back({kTopics[lines.size()], mark, "текст"});
    }
    return lines;
}

TEST(CheckLines, AWarningStillLetsTheContestGoOnAFaultDoesNot)
{
    // One warning among Ok lines still gives the go-ahead verdict and exit code 0.
    const auto fine = linesMarked({Mark::Ok, Mark::Warning, Mark::Ok});
    EXPECT_EQ(verdictText(fine), "Можно проводить зельтир");
    EXPECT_EQ(exitCode(fine), 0);
    // Two failures and one warning give a count of 2, so warnings are not counted; the exit code
    // is 1.
    const auto faults = linesMarked({Mark::Failure, Mark::Warning, Mark::Failure});
    EXPECT_EQ(verdictText(faults), "Есть проблемы: 2");
    EXPECT_EQ(exitCode(faults), 1);
}

TEST(ReportLine, HoldsEachCheckInAColumnOfItsOwnAndNoStrayLineEndOrSeparator)
{
    // The user field holds a ';' and the folder ends in \r\n. The expected line shows the ';'
    // turned into a space and each of \r and \n turned into a space, so neither can split a column
    // or the line.
    const ReportFacts facts{"2026-12-18 09:15:02", "КАБИНЕТ-12", "ученик;1", "C:\\Зельтир\r\n",
                            "1A2B-3C4D"};
    // Columns run date, PC, user, verdict, then one "topic mark" per line (+ for Ok, ! for
    // Warning, X for Failure), then fingerprint and folder.
    EXPECT_EQ(reportLine(facts, linesMarked({Mark::Ok, Mark::Warning, Mark::Failure, Mark::Ok})),
              "2026-12-18 09:15:02; КАБИНЕТ-12; ученик 1; Есть проблемы: 1; папка +; запись !; "
              "блокировки X; экран +; 1A2B-3C4D; C:\\Зельтир  ");
    // An empty fingerprint is written as '-', so its column stays in place.
    EXPECT_EQ(reportLine({"d", "pc", "a", "f", ""}, linesMarked({Mark::Ok})),
              "d; pc; a; Можно проводить зельтир; папка +; -; f");
}

TEST(OutcomeText, PutsTheVerdictFirstThenTheFingerprintThenEachLine)
{
    CheckOutcome outcome;
    outcome.lines = linesMarked({Mark::Ok, Mark::Failure});
    outcome.verdict = "Есть проблемы: 1";
    outcome.fingerprint = "1A2B-3C4D";
    outcome.reportNote = "Отчёт дописан.";
    // Expected layout: the verdict, the fingerprint line, a blank line, one line per check with ✓
    // or ✗ before its text, another blank line, then the report's note.
    EXPECT_EQ(outcomeText(outcome), "Есть проблемы: 1\nОтпечаток зельтира: 1A2B-3C4D\n\n"
                                    "✓ текст\n✗ текст\n\nОтчёт дописан.\n");
}

} // namespace
} // namespace zeltir::check

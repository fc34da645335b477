/*
 * Runs the gathering steps against real temporary folders: the probe file, the lock check with the
 * built check program as its second process, recognition of a contest program from its bytes, and
 * the clock watch driven by a clock the test sets. The last tests run a whole CheckRun: building
 * it does the folder work, and finish takes the clock facts and appends the report. Contest
 * programs are made here by attaching derived content to a few code bytes, so no real build is
 * needed.
 */
#include "Gather.h"

#include "CheckRun.h"
#include "ContentPack.h"
#include "ProgramNames.h"
#include "Report.h"
#include "SampleAnswers.h"
#include "TempFolder.h"
#include "Windows1251.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zeltir::check {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The check program itself, as the lock check's second process.
SecondProcess checkProgram()
{
    // Each call starts the program at ZELTIR_CHECK_PROGRAM with the lock check's arguments and
    // hands back what runProgram returns.
    return [](const std::vector<std::string>& arguments) {
        return runProgram(ZELTIR_CHECK_PROGRAM, arguments);
    };
}

// Binary mode writes the bytes exactly as given, and the default open mode truncates, so each call
// replaces the file's whole content.
void writeFile(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

TEST(Probe, IsWrittenInTheResultFilesBytesReadBackAndRemoved)
{
    TempFolder folder;
    const std::string probe = probeFileName("ПК 12/b");
    // The Cyrillic bytes, the space and the slash each become _ followed by two hex digits (the
    // space _20, the slash _2f), so the name holds no path separator.
    EXPECT_EQ(probe, "zeltir-check-_d0_9f_d0_9a_2012_2fb.probe");
    ProbeFacts facts = writeProbe({folder.path()}, probe, "Проверка");
    EXPECT_EQ(facts.failedStep, ProbeFacts::Step::None);
    // The probe holds the given text in Windows-1251 with a \r\n line end.
    EXPECT_EQ(folder.read(probe), toWindows1251("Проверка") + "\r\n");
    // removeProbe records any failure in the same facts, so None afterwards means both the write
    // and the removal went through.
    removeProbe(folder.path(), probe, facts);
    EXPECT_EQ(facts.failedStep, ProbeFacts::Step::None);
    EXPECT_FALSE(folder.exists(probe));
}

TEST(Probe, NamesTheStepAndTheWritersCodeWhenTheFolderTakesNoFile)
{
    TempFolder folder;
    // A directory under the probe's name makes the file write fail; the expected code 5 is the one
    // the line test reads as no access.
    fs::create_directory(folder.path() / "probe"); // a folder in the probe's place
    const ProbeFacts facts = writeProbe({folder.path()}, "probe", "Проверка");
    EXPECT_EQ(facts.failedStep, ProbeFacts::Step::Write);
    EXPECT_EQ(facts.code, 5);
}

TEST(Locks, ASecondProcessIsKeptOutWhileTheLockIsHeldAndGetsItAfter)
{
    TempFolder folder;
    EXPECT_EQ(checkLocks({folder.path()}, "probe", checkProgram()).outcome,
              LockFacts::Outcome::KeepsOut);
}

TEST(Locks, AFolderWithoutLocksFails)
{
    TempFolder folder;
    ResultFileOptions options{folder.path()};
    // With locking planted away, either there are no locks at all or the second process gets in;
    // either way the line must be a failure.
    options.plantNoLocks = true;
    const LockFacts facts = checkLocks(options, "probe", checkProgram());
    EXPECT_TRUE(facts.outcome == LockFacts::Outcome::NoLocks ||
                facts.outcome == LockFacts::Outcome::LetIn);
    EXPECT_EQ(lockLine(facts).mark, Mark::Failure);
}

TEST(Locks, ASecondProcessThatDoesNotRunIsSaid)
{
    TempFolder folder;
    // A second process that returns -1 must leave the lock check NotTried.
    const LockFacts facts =
        checkLocks({folder.path()}, "probe", [](const std::vector<std::string>&) { return -1; });
    EXPECT_EQ(facts.outcome, LockFacts::Outcome::NotTried);
}

// A contest program: some code, then content whose table has the given master code.
std::string programWithCode(std::string_view code, std::string_view masterCode)
{
    // Every stage gets the same answer; only the master code differs between the programs made
    // here.
    std::array<std::string_view, kStageCount> answers{};
    answers.fill("ответ");
    ContestContent content{};
    content.answers = deriveAnswerTable(answers, masterCode, {}, {8, 1});
    return attachContent(code, content);
}

ContestFacts contestOf(const TempFolder& folder, std::string_view image)
{
    // Overwrites the same zeltir.exe on each call, so one folder serves every case.
    writeFile(folder.path() / "zeltir.exe", image);
    return checkContest(folder.path() / "zeltir.exe", "zeltir.exe");
}

TEST(Contest, TellsAMadeProgramFromADamagedMissingOrPubliclyOpenedOne)
{
    using State = ContestFacts::State;
    TempFolder folder;
    const std::string made = programWithCode("code", "наш-код-2014");
    const ContestFacts fine = contestOf(folder, made);
    EXPECT_EQ(fine.state, State::Fine);
    // The fingerprint is shaped as 4 characters, '-', then 4 more, like 1A2B-3C4D; madeOn has 10
    // characters, like 17.12.2026.
    EXPECT_EQ(fine.fingerprint.size(), 9u);
    EXPECT_EQ(fine.fingerprint[4], '-');
    EXPECT_EQ(fine.madeOn.size(), 10u);
    // The same program gives the same fingerprint; another make another one.
    EXPECT_EQ(contestOf(folder, made).fingerprint, fine.fingerprint);
    EXPECT_NE(contestOf(folder, programWithCode("code", "другой-код")).fingerprint,
              fine.fingerprint);

    std::string damaged = made;
    // One bit flipped halfway through the file must be detected. A program with no content at all
    // also reads as Damaged, not Missing.
    damaged[damaged.size() / 2] ^= 1;
    EXPECT_EQ(contestOf(folder, damaged).state, State::Damaged);
    EXPECT_EQ(contestOf(folder, "code alone, no content").state, State::Damaged);

    // The sample master code and the default code both count as public codes; sampleCode tells
    // them apart for the line's wording.
    const ContestFacts sample = contestOf(folder, programWithCode("code", kSampleMasterCode));
    EXPECT_EQ(sample.state, State::PublicCode);
    EXPECT_TRUE(sample.sampleCode);
    const ContestFacts byDefault = contestOf(folder, programWithCode("code", "k4768q"));
    EXPECT_EQ(byDefault.state, State::PublicCode);
    EXPECT_FALSE(byDefault.sampleCode);

    fs::remove(folder.path() / "zeltir.exe");
    EXPECT_EQ(checkContest(folder.path() / "zeltir.exe", "zeltir.exe").state, State::Missing);
}

// The clock check driven by a clock of the test's own: it wakes when and as often as the test
// says, the layer's timer being the test.
ClockFacts clockAt(std::initializer_list<int> wakesMs)
{
    using Clock = TickSchedule::Clock;
    // The lambda captures now by reference, so each wake reads the time the loop has just set, in
    // milliseconds after the clock's zero.
    Clock::time_point now{};
    ClockWatch watch([&now] { return now; });
    for (const int ms : wakesMs) {
        now = Clock::time_point{} + std::chrono::milliseconds(ms);
        watch.wake();
    }
    // Each list of wakes given here must be enough for the watch to report done before its facts
    // are read.
    EXPECT_TRUE(watch.done());
    return watch.facts();
}

TEST(ClockWatch, CountsTicksLateTicksAndLostSeconds)
{
    const ClockFacts onTime =
        clockAt({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000});
    EXPECT_EQ(onTime.ticks, 10);
    EXPECT_EQ(onTime.late, 0);
    EXPECT_EQ(onTime.lost(), 0);
    // The thread busy from 2.1 s to 5.3 s: due times 3, 4 and 5 give one late tick.
    const ClockFacts busy = clockAt({1000, 2000, 5300, 6000, 7000, 8000, 9000, 10000});
    EXPECT_EQ(busy.ticks, 8);
    EXPECT_EQ(busy.late, 1);
    // 8 wakes give 8 ticks; the 2 seconds without a tick of their own count as lost.
    EXPECT_EQ(busy.lost(), 2);
    // A tick 400 ms late loses nothing; one fired early counts only at its due time.
    const ClockFacts late =
        clockAt({1000, 2400, 2999, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000});
    // 11 wakes give 10 ticks: the early wake at 2999 ms counts only once 3000 ms arrives, and the
    // wake at 2400 ms is the one late tick.
    EXPECT_EQ(late.ticks, 10);
    EXPECT_EQ(late.late, 1);
    EXPECT_EQ(late.lost(), 0);
}

// A roomy 1920 × 1040 screen at 96 dpi and 100 %, with every font fact true, so these runs need no
// real screen.
const LayerFacts kLayer{{true, 1920, 1040, 96, 100, false}, {true, true, true}};

TEST(CheckRun, RemovesALeftProbeLeavesNoneAndAppendsOneReportLinePerRun)
{
    TempFolder folder;
    const std::string program(contestProgramName());
    // A program made with a master code that is not public, so its contest line can be Ok.
    writeFile(folder.path() / program, programWithCode("code", "наш-код-2014"));
    const std::string probe = probeFileName(whoRuns().pc);
    // A leftover probe under the name this PC's run uses; building the CheckRun must remove it.
    writeFile(folder.path() / probe, "left by a killed check, cut short");
    for (int run = 0; run < 2; ++run) {
        const CheckRun check({folder.path()}, kLayer, checkProgram());
        EXPECT_FALSE(folder.exists(probe));
        // finish takes clock facts of 10 ticks over 10 s, none of them late.
        const CheckOutcome outcome = check.finish({10, 10, 0});
        EXPECT_TRUE(outcome.reportKept);
        // Eight lines in a fixed order: index 2 is locks, 5 is the clock and 6 is the contest
        // program, matching the order of the report's columns.
        ASSERT_EQ(outcome.lines.size(), 8u);
        EXPECT_EQ(outcome.lines[5].topic, "часы");
        EXPECT_EQ(outcome.lines[2].mark, Mark::Ok) << outcome.lines[2].text;
        EXPECT_EQ(outcome.lines[6].mark, Mark::Ok) << outcome.lines[6].text;
    }
    // The report is stored in Windows-1251, and the two runs must have added exactly two lines.
    const std::string report = fromWindows1251(folder.read(std::string(kReportFileName)));
    ASSERT_EQ(std::count(report.begin(), report.end(), '\n'), 2);
    const std::string first = report.substr(0, report.find("\r\n"));
    EXPECT_NE(first.find("; " + whoRuns().pc + "; "), std::string::npos) << first;
    EXPECT_NE(first.find("папка "), std::string::npos) << first;
    EXPECT_NE(first.find("; часы +; зельтир +; система +; "), std::string::npos) << first;
    // Only the contest program and the report may remain; nothing else created by a run may stay
    // behind.
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = textOf(entry.path().filename());
        EXPECT_TRUE(name == program || name == kReportFileName) << name;
    }
}

TEST(CheckRun, SaysNoReportWasKeptWhereTheFolderTakesNoFile)
{
    TempFolder folder;
    // A directory in the report's place makes the append fail with the no-access reason, and the
    // note must quote that reason in full.
    fs::create_directory(folder.path() / std::string(kReportFileName));
    const CheckOutcome outcome =
        CheckRun({folder.path()}, kLayer, checkProgram()).finish({10, 10, 0});
    EXPECT_FALSE(outcome.reportKept);
    EXPECT_EQ(outcome.reportNote, "Отчёт не сохранён: не удалось записать zeltir-check.txt в эту "
                                  "папку: нет доступа (запись запрещена этой учётной записи или "
                                  "диск только для чтения).");
    EXPECT_EQ(outcome.exitCode, 1); // the contest program is missing
}

} // namespace
} // namespace zeltir::check

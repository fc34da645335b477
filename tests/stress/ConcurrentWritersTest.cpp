/*
 * Runs many separate writer processes against one temporary folder and checks the result files
 * they leave. The first test starts 36 workers at once, 32 for school "12" and 4 for "12а". It
 * parses each school's file with readLedger and checks that every worker's 50 lines appear once,
 * whole, in order, and only in its own school's file. The second test has a "hold" worker keep the
 * file locked. A writer with a 300 ms wait must then fail and leave the file untouched, and after
 * the lock is released its line must follow the earlier content exactly.
 */
#include "FileLedger.h"
#include "TempFolder.h"
#include "WorkerLines.h"
#include "WorkerProcess.h"

#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>

namespace zeltir::testing {
namespace {

// A lock wait of two minutes, long enough that taking turns among 36 writers should not make any
// of them fail; the tests expect exit 0 from each.
constexpr int kGenerousWaitMs = 120000;

// Turns a raw wait status into one number: a normal exit gives its code, and a signal gives 128
// plus its number, so SIGKILL (9) becomes 137.
int exitCode(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A whole class finishing at the same second into one folder, with a second school beside it.
TEST(ConcurrentWriters, EveryLineLandsOnceWholeAndInOrderInItsOwnSchoolsFile)
{
    constexpr int kClassWriters = 32;
    constexpr int kOtherSchoolWriters = 4;
    constexpr int kLinesEach = 50;
    TempFolder folder;
    std::vector<std::unique_ptr<WorkerProcess>> workers;
    for (int worker = 0; worker < kClassWriters + kOtherSchoolWriters; ++worker) {
        const std::string school = worker < kClassWriters ? "12" : "12а";
        workers.push_back(std::make_unique<WorkerProcess>(
            appendArguments(folder.path(), school, worker, kLinesEach, kGenerousWaitMs)));
    }
    // Each worker blocks until its input ends, so closing the inputs only after all 36 have been
    // started lets them begin at nearly the same moment.
    for (auto& worker : workers) {
        worker->closeInput();
    }
    for (auto& worker : workers) {
        // The output is read to its end before waiting, and each successful line prints one ".",
        // so 50 dots are expected.
        EXPECT_EQ(worker->readAll(), std::string(kLinesEach, '.'));
        EXPECT_EQ(exitCode(worker->wait()), 0);
    }

    const FileLedger classFile = readLedger(folder.read("res_loc_12.txt"), "12", 0);
    const FileLedger otherFile = readLedger(folder.read("res_loc_12а.txt"), "12а", 0);
    // gtest builds the streamed message only on failure, so front() is read only when unknown has
    // an entry.
    EXPECT_TRUE(classFile.unknown.empty()) << classFile.unknown.front();
    EXPECT_TRUE(otherFile.unknown.empty()) << otherFile.unknown.front();
    // 32 × 50 = 1600 and 4 × 50 = 200 records; with unknown empty, these counts also leave no room
    // for torn records.
    EXPECT_EQ(classFile.sequence.size(), std::size_t{kClassWriters * kLinesEach});
    EXPECT_EQ(otherFile.sequence.size(), std::size_t{kOtherSchoolWriters * kLinesEach});
    for (int worker = 0; worker < kClassWriters + kOtherSchoolWriters; ++worker) {
        const FileLedger& own = worker < kClassWriters ? classFile : otherFile;
        const FileLedger& other = worker < kClassWriters ? otherFile : classFile;
        // A worker missing from the map compares as an empty vector, so the failure names it;
        // otherwise its lines must be exactly 0..49, with no loss, duplicate or reordering.
        EXPECT_EQ(own.linesByWorker.count(worker) ? own.linesByWorker.at(worker)
                                                  : std::vector<int>{},
                  firstLines(kLinesEach))
            << "worker " << worker;
        EXPECT_EQ(other.linesByWorker.count(worker), 0u) << "worker " << worker;
    }
}

TEST(ConcurrentWriters, AWriterKeptOutPastTheWaitReportsCode32AndWritesNothing)
{
    TempFolder folder;
    // Joins the output and the exit code into one string so that a single comparison checks both.
    auto runWriter = [&](int worker, int lockWaitMs) {
        WorkerProcess writer(appendArguments(folder.path(), "12", worker, 1, lockWaitMs));
        writer.closeInput();
        std::string output = writer.readAll();
        return output + " exit " + std::to_string(exitCode(writer.wait()));
    };
    ASSERT_EQ(runWriter(0, kGenerousWaitMs), ". exit 0");
    const std::string before = folder.read("res_loc_12.txt");

    WorkerProcess holder({"hold", folder.path(), "res_loc_12.txt"});
    // Waiting for "L" makes sure the lock is taken before the next writer runs.
    ASSERT_EQ(holder.readByte(), 'L');
    EXPECT_EQ(runWriter(1, 300), "E32 I/O error 32.\n exit 3");
    EXPECT_EQ(folder.read("res_loc_12.txt"), before);

    // Ending its input lets the holder return, and its lock goes away when the process exits.
    holder.closeInput();
    EXPECT_EQ(exitCode(holder.wait()), 0);
    EXPECT_EQ(runWriter(1, kGenerousWaitMs), ". exit 0");
    EXPECT_EQ(folder.read("res_loc_12.txt"), before + workerRecord(1, 0, "12", 0));
}

} // namespace
} // namespace zeltir::testing

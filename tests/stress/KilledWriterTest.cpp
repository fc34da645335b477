#include "FileLedger.h"
#include "TempFolder.h"
#include "WorkerLines.h"
#include "WorkerProcess.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>

namespace zeltir::testing {
namespace {

constexpr int kWaitMs = 120000;
// Records of a few pages, so that a write is cut between pages as a kill can cut it.
constexpr std::size_t kLongNames = 9000;

bool killedBySigkill(int status)
{
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs a worker to its end and returns what it printed.
std::string run(const std::vector<std::string>& arguments, int* status = nullptr)
{
    WorkerProcess worker(arguments);
    worker.closeInput();
    std::string output = worker.readAll();
    const int ended = worker.wait();
    if (status != nullptr) {
        *status = ended;
    }
    return output;
}

TEST(KilledWriter, APartOfALineLeftByAKillStaysAloneOnItsLineAndTheNextLineIsWhole)
{
    const std::string torn = workerRecord(1, 0, "12", kLongNames);
    const std::string earlier =
        workerRecord(0, 0, "12", kLongNames) + workerRecord(0, 1, "12", kLongNames);
    const std::string next = workerRecord(2, 0, "12", kLongNames);
    const std::size_t size = torn.size();
    for (const std::size_t killAfter :
         {std::size_t{0}, std::size_t{1}, std::size_t{4096}, size / 2, size - 2, size - 1, size}) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " of " + std::to_string(size) +
                     " bytes");
        TempFolder folder;
        ASSERT_EQ(run(appendArguments(folder.path(), "12", 0, 2, kWaitMs, kLongNames)), "..");

        int status = 0;
        EXPECT_EQ(run(appendArguments(folder.path(), "12", 1, 1, kWaitMs, kLongNames,
                                      static_cast<long>(killAfter)),
                      &status),
                  "");
        EXPECT_TRUE(killedBySigkill(status));

        EXPECT_EQ(run(appendArguments(folder.path(), "12", 2, 1, kWaitMs, kLongNames)), ".");
        // Every byte the killed writer left stays; a torn line gets the line end it lacked.
        const std::string left = torn.substr(0, killAfter);
        const std::string lineEnd = left.empty() || left.ends_with("\r\n") ? "" : "\r\n";
        const std::string content = folder.read("res_loc_12.txt");
        EXPECT_EQ(content.size(), earlier.size() + left.size() + lineEnd.size() + next.size());
        EXPECT_TRUE(content == earlier + left + lineEnd + next);
    }
}

// Writers killed at random moments of an endless run of long lines, one after the other.
TEST(KilledWriter, RandomKillsLoseNoWholeLineAndLeaveEachTornLineAlone)
{
    constexpr int kRounds = 12;
    TempFolder folder;
    std::mt19937 random(20130);
    std::uniform_int_distribution<int> linesBeforeKill(0, 2);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 3000);
    std::vector<int> reported(kRounds);
    for (int round = 0; round < kRounds; ++round) {
        WorkerProcess worker(appendArguments(folder.path(), "12", round, 0, kWaitMs, kLongNames));
        worker.closeInput();
        for (int line = linesBeforeKill(random); line > 0; --line) {
            ASSERT_EQ(worker.readByte(), '.');
            ++reported[round];
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        worker.kill(SIGKILL);
        reported[round] += static_cast<int>(worker.readAll().size());
        EXPECT_TRUE(killedBySigkill(worker.wait()));
    }
    ASSERT_EQ(run(appendArguments(folder.path(), "12", kRounds, 1, kWaitMs, kLongNames)), ".");

    const FileLedger ledger = readLedger(folder.read("res_loc_12.txt"), "12", kLongNames);
    EXPECT_TRUE(ledger.unknown.empty()) << ledger.unknown.front();
    // The whole lines stand in the order they were written: round by round, line by line.
    std::vector<std::string> whole;
    std::vector<std::string> written;
    for (const std::string& record : ledger.sequence) {
        if (record != "torn") {
            whole.push_back(record);
        }
    }
    for (const auto& [round, lines] : ledger.linesByWorker) {
        for (const int line : lines) {
            written.push_back(label(round, line));
        }
    }
    EXPECT_EQ(whole, written);
    for (int round = 0; round < kRounds; ++round) {
        // The line being written at the kill may have reached the file before its "." was sent.
        const auto found = ledger.linesByWorker.find(round);
        const std::vector<int> lines =
            found == ledger.linesByWorker.end() ? std::vector<int>{} : found->second;
        EXPECT_TRUE(lines == firstLines(reported[round]) ||
                    lines == firstLines(reported[round] + 1))
            << "round " << round << ": " << lines.size() << " lines, " << reported[round]
            << " reported";
    }
    EXPECT_EQ(ledger.linesByWorker.at(kRounds), firstLines(1));
    EXPECT_EQ(ledger.sequence.back(), label(kRounds, 0));
}

} // namespace
} // namespace zeltir::testing

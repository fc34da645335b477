#pragma once

#include "Checks.h"
#include "PathText.h"
#include "ResultFile.h"
#include "StageTicks.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The checks that look at the folder, the contest program and the clock, each through the
// program's own code: the result writer, the content reader and the answer table, the stage
// timers' tick rule.
namespace zeltir::check {

// The probe's name for a PC: one per PC, so that checks run at once on many PCs against one
// share keep apart, and the next check on a PC finds the probe a killed one left.
std::string probeFileName(std::string_view pc);

// Removes the probe a killed check left in the folder; nothing when there is none.
void removeLeftProbe(const std::filesystem::path& folder, const std::string& probeName);

// Appends the line (UTF-8, written in Windows-1251 with its CR LF, as a result line is) to the
// probe with the result writer, and reads the file back byte for byte.
ProbeFacts writeProbe(const ResultFileOptions& options, const std::string& probeName,
                      std::string_view line);
// Removes the probe; the facts record a failure.
void removeProbe(const std::filesystem::path& folder, const std::string& probeName,
                 ProbeFacts& facts);

// Runs this program again with the arguments, as a second process; its exit code, or -1 when it
// could not be run.
using SecondProcess = std::function<int(const std::vector<std::string>& arguments)>;

// Holds the writer's lock on the probe while a second process tries to take it, then lets it go
// and has the second process try again.
LockFacts checkLocks(const ResultFileOptions& options, const std::string& probeName,
                     const SecondProcess& second);

// The hidden call that makes the program the second process: it tries the lock once and ends
// with kGotLock or kRefusedLock (or kLockError).
inline constexpr std::string_view kTryLockArgument = "--try-lock";
inline constexpr int kGotLock = 0;
inline constexpr int kRefusedLock = 3;
inline constexpr int kLockError = 4;
// The second process's part: arguments after kTryLockArgument are the folder, the probe's name
// and, for a planted fault passed on, "no-locks".
int tryLockOnce(const std::vector<std::string>& arguments);

// The codes published with the program: the default master code and the sample folder's.
struct PublicCode
{
    std::string_view code;
    bool sample;
};
std::span<const PublicCode> publicCodes();

// Reads the contest program and checks it: its content against its digest, every stage against
// the public codes through its own answer table; its fingerprint is the start of the whole
// file's digest, the same on every PC that holds the same made program.
ContestFacts checkContest(const std::filesystem::path& program, std::string programName,
                          std::span<const PublicCode> codes = publicCodes());

// A one-second timer run for kSeconds on the stage timers' rule. The layer sleeps its own
// one-shot timer for sleep(), calls wake() when it fires, and stops when done().
class ClockWatch
{
  public:
    static constexpr int kSeconds = 10;
    // A tick this much after its due time counts as late.
    static constexpr std::chrono::milliseconds kLateBy{250};

    explicit ClockWatch(windowset::TimeSource now);

    void wake();
    std::chrono::milliseconds sleep() const { return ticks_.sleep(); }
    bool done() const { return facts_.seconds >= kSeconds; }
    const ClockFacts& facts() const { return facts_; }

  private:
    windowset::TimeSource now_;
    TickSchedule::Clock::time_point start_;
    windowset::StageTicks ticks_;
    TickSchedule::Clock::time_point due_;
    ClockFacts facts_;
};

} // namespace zeltir::check

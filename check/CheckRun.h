#pragma once

#include "Gather.h"
#include "Platform.h"

#include <optional>
#include <string>
#include <vector>

namespace zeltir::check {

// What only a window layer can tell: the screen as its windows would be laid out there, and the
// font it would draw in.
struct LayerFacts
{
    ScreenFacts screen;
    FontFacts font;
};

// A whole check's outcome, as the window and the console show it.
struct CheckOutcome
{
    std::vector<CheckLine> lines; // in the window's order
    std::string verdict;
    std::string fingerprint; // empty when the contest program could not be read
    bool reportKept = false;
    std::string reportNote; // where the report went, or why none was kept
    int exitCode = kNoFault;
};

// One check of a folder. Made, it has run every check but the clock (which the layer runs with
// a ClockWatch meanwhile) and left no probe behind; finish() adds the clock's line and appends
// the report line to kReportFileName with the result writer, unless the probe could not be
// written (a full disk would keep an empty report file).
class CheckRun
{
  public:
    // The options name the folder; tests plant their faults there.
    CheckRun(const ResultFileOptions& options, const LayerFacts& layer,
             const SecondProcess& second);

    // The lines so far, in the window's order, the clock's still missing.
    const std::vector<CheckLine>& lines() const { return lines_; }
    // The contest program's fingerprint; empty when it could not be read.
    const std::string& fingerprint() const { return fingerprint_; }

    CheckOutcome finish(const ClockFacts& clock) const;

  private:
    ResultFileOptions options_;
    Who who_;
    std::string folderText_;
    std::string fingerprint_;
    std::vector<CheckLine> lines_;
    // The system's error where the probe could not be written.
    std::optional<int> probeWriteError_;
};

// The second process as the program runs it: itself again, with the hidden argument.
SecondProcess ownSecondProcess();

// The outcome as text: the verdict, each line after its mark, the fingerprint, the report's note.
std::string outcomeText(const CheckOutcome& outcome);
// The lines so far while the clock runs, for a window to show before the outcome.
std::string progressText(const std::vector<CheckLine>& lines);

} // namespace zeltir::check

#pragma once

#include "DesktopOutcome.h"
#include "Report.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace zeltir::maker {

// Exit statuses.
inline constexpr int kMade = 0;
inline constexpr int kProblems = 1;
inline constexpr int kBadCommandLine = 2;

struct MakerOutcome
{
    int exitCode;
    Report report;
    std::string made; // the program written (UTF-8 path); empty when none was
};

// Makes the folder's contest from the contest program the maker's own file carries.
MakerOutcome makeFolder(const std::filesystem::path& folder,
                        const std::filesystem::path& makerExecutable);

// The command line: `zeltir-maker FOLDER`. Problems and warnings go to `err`, notes and the
// result to `out`; returns the exit status.
int runMaker(const std::vector<std::string>& arguments,
             const std::filesystem::path& makerExecutable, std::ostream& out, std::ostream& err);

// A run from the desktop: the folder dropped on the maker, or, with nothing dropped, the working
// folder (a double-click inside it). The message tells the result and every finding.
using zeltir::DesktopOutcome;
DesktopOutcome runFromDesktop(const std::vector<std::string>& dropped,
                              const std::filesystem::path& workingFolder,
                              const std::filesystem::path& makerExecutable);

} // namespace zeltir::maker

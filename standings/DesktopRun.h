#pragma once

#include "DesktopOutcome.h"

#include <string>
#include <vector>

namespace zeltir::standings {

// The file names a run from the desktop writes, in the folder of the result files.
inline constexpr const char* kDesktopPageName = "standings.html";
inline constexpr const char* kDesktopTableName = "standings.csv";

// At most this many problems are listed in the message; a count stands for the rest.
inline constexpr std::size_t kListedProblems = 20;

using zeltir::DesktopOutcome;

// Ranks the result files dropped on the program, or when `inputs` is empty those in
// `workingFolder` (as a double-click starts it), and writes the page and the CSV table
// beside them: in the first input when it is a folder, else in the folder of that file.
// Nothing is written when no run could be read. The message lists the problems met, paths
// shown from the folder written to, the first kListedProblems of them and then a count.
DesktopOutcome runFromDesktop(std::vector<std::string> inputs, const std::string& workingFolder);

} // namespace zeltir::standings

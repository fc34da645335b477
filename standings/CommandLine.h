#pragma once

#include <ostream>

namespace zeltir::standings {

// Exit codes of the tool.
enum ExitCode
{
    kAllRead = 0,    // every line of every input is in the standings
    kSomeUnread = 1, // the standings were written, but some lines or files could not be read
    kCannotRun = 2   // bad command line, or the HTML page could not be written
};

// The whole tool: reads the arguments, the result files they name, and writes the standings
// to `out` (a table, or CSV) and, when asked, an HTML page; problems go to `err`, one a line.
int runStandings(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace zeltir::standings

#pragma once

#include <string>

namespace zeltir {

// What an organisers' tool started from the desktop did, for the person who started it, who has
// no console to read.
struct DesktopOutcome
{
    int exitCode = 0;    // as the command line's
    std::string message; // what the person must be told; empty when the page says it all
    std::string page;    // a page written (UTF-8 path), to open; empty when none was written
};

} // namespace zeltir

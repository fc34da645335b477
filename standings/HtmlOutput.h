#pragma once

#include "Overview.h"
#include "StandingsTable.h"

#include <ostream>
#include <string>
#include <vector>

namespace zeltir::standings {

// What a page tells about itself.
struct PageFacts
{
    std::string heading;            // its title and first heading
    std::string contest;            // the contest's name, at its foot
    std::string madeAt;             // when it was made, at its foot
    std::vector<std::string> files; // the result files it was made from, at its foot
};

// The standings as one self-contained HTML page for the board: no scripts, no fonts, nothing
// fetched, black and white in print. The first sheet holds the overview, a chart of how far the
// runs got and a summary per school; the full table follows after a page break, and the facts
// close the page in small print. Texts keep their spaces as typed and wrap within their column;
// a control character HTML allows in no text shows as "?", as on the terminal.
// The note column appears only when some run has a note.
void writeHtml(std::ostream& out, const PageFacts& facts, const Overview& overview,
               const TableRows& rows);

} // namespace zeltir::standings

#pragma once

#include "StandingsTable.h"

#include <ostream>
#include <string_view>

namespace zeltir::standings {

// The standings as one self-contained HTML page for printing: no scripts, no fonts, nothing
// fetched. Texts keep their spaces as typed; only names and notes wrap. The note column appears
// only when some run has a note.
void writeHtml(std::ostream& out, std::string_view heading, const TableRows& rows);

} // namespace zeltir::standings

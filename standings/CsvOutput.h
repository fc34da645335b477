#pragma once

#include "StandingsTable.h"

#include <ostream>

namespace zeltir::standings {

// The standings as RFC 4180 CSV: comma-separated, every field quoted with inner quotes
// doubled, CR LF line ends, a title row first, the note column always present. It starts with
// the UTF-8 byte-order mark, without which spreadsheets on Windows take the file for the
// local code page. A field beginning with "=", "+", "-", "@", a tab or a carriage return gets a
// leading apostrophe, so that a spreadsheet shows it as text and evaluates nothing; no text the
// tool makes itself begins so, and every other field keeps its bytes.
void writeCsv(std::ostream& out, const TableRows& rows);
// The same for the ranked runs, each record written straight from its run, as the tool does.
void writeCsv(std::ostream& out, const RankedRows& rows);

} // namespace zeltir::standings

#pragma once

#include "StandingsTable.h"

#include <ostream>

namespace zeltir::standings {

// A table for the terminal, UTF-8: a title row, a rule, then one row per run, columns padded
// to their widest cell and parted by two spaces, the place aligned right. Control characters
// in the texts (C0, DEL and C1) are shown as "?" so a name cannot drive the terminal. The note
// column appears only when some run has a note.
void writeText(std::ostream& out, const TableRows& rows);

} // namespace zeltir::standings

#pragma once

#include "ResultEntry.h"

#include <string>
#include <string_view>
#include <variant>

namespace zeltir::standings {

// Why a line could not be read.
struct LineError
{
    std::string reason;
};

// Reads one result line (UTF-8, without its line end) of the file whose name gives
// `fileSchool`, the school as it stands in "res_loc_<school>.txt".
//
// Names and class are free text that may hold the separators themselves, so the line is read
// from its end: the fixed tail first, then the school, whose length and letters the file name
// gives (with "_" standing for any of "\", "/", ":" and "_"), and what is left is names and
// class, split at the last two spaces. When that left part holds two spaces more than once the
// split is a choice, and the entry carries a note saying so.
std::variant<ResultEntry, LineError> parseResultLine(std::string_view line,
                                                     std::string_view fileSchool);

} // namespace zeltir::standings

#pragma once

#include "ResultEntry.h"

#include <optional>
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

// The fixed pieces of a result line in one encoding.
struct LinePieces
{
    std::string fieldSeparator;
    std::string stagePiece;
    std::string timePiece;
    std::string notStartedTail;
    std::string finishedLabel;
    // The status separator and the status, which always stand together.
    std::string earlyTail;
    std::string timedOutTail;
};

// The pieces as UTF-8, and as the file holds them in Windows-1251.
const LinePieces& utf8Pieces();
const LinePieces& windows1251Pieces();

// The school of a file's name, with what its lines are checked against worked out once a file.
struct FileSchool
{
    explicit FileSchool(std::string_view school);

    std::string_view school;
    bool withoutNameSigns; // no "\\", "/" or ":", so that its name form is itself
};

// Reads a line as parseResultLine does into `entry`, a fresh one, the line and `fileSchool` both
// spelled in the encoding of `pieces`; the entry's texts are in that encoding too. Filling the
// caller's entry spares moving it out of a variant for every line. Read in Windows-1251, a line
// needs decoding only for its names, class and school. The reasons of errors may hold bytes of that
// encoding: read the line as UTF-8 again to tell why it failed.
std::optional<LineError> parseResultLineInto(std::string_view line, const FileSchool& fileSchool,
                                             const LinePieces& pieces, ResultEntry& entry);

} // namespace zeltir::standings

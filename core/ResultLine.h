#pragma once

#include <string>
#include <string_view>

namespace zeltir {

// The pieces of a result line and of its file's name, spelled here once for the writer and for
// every reader of the files. Texts are UTF-8; the file holds them in Windows-1251.
//
// A started run's line: names, kFieldSeparator, class, kFieldSeparator, school, kStagePiece,
// the stage label, kTimePiece, the recorded time, kStatusSeparator, the finish status. A run
// left from the registration window ends after the school with kNotStartedTail instead.
inline constexpr std::string_view kFieldSeparator = "  ";
inline constexpr std::string_view kStagePiece = "  Этап №";
inline constexpr std::string_view kTimePiece = "  Время: ";
inline constexpr std::string_view kStatusSeparator = " ";
inline constexpr std::string_view kNotStartedTail = " - Зельтир не начат";

// The stage label of a participant who left from the registration window, and of one who
// solved all stages.
inline constexpr std::string_view kNotStartedLabel = "0";
inline constexpr std::string_view kFinishedLabel = "Зельтир завершен";

// The finish statuses. The time-out's own three leading spaces are kept on purpose: the line
// has always carried them after the status separator.
inline constexpr std::string_view kEarlyStatus = "досрочно";
inline constexpr std::string_view kTimedOutStatus = "   Время истекло!";

// A result file's name is kResultFilePrefix + the school's name form + kResultFileSuffix.
inline constexpr std::string_view kResultFilePrefix = "res_loc_";
inline constexpr std::string_view kResultFileSuffix = ".txt";

// The organisers' check keeps its report beside the result files, under this name; the standings
// tool passes it over, even when it is given by name.
inline constexpr std::string_view kCheckReportFileName = "zeltir-check.txt";

// What the registration window holds at the moment the line is written.
struct ParticipantFields
{
    std::string names;
    std::string schoolClass;
    std::string school;
};

// The progress texts of a run.
struct Progress
{
    std::string stageLabel;
    std::string recordedTime;
    std::string finishStatus;
};

// The school as a file name holds it: each "\", "/" and ":" replaced by "_", so the name stays
// one component of the working directory; nothing else changes.
std::string SchoolNameForm(std::string_view school);

// kResultFilePrefix + SchoolNameForm(school) + kResultFileSuffix.
std::string ResultFileName(std::string_view school);

// The result line as UTF-8 without its line end. Line breaks inside a field become spaces, so
// one run always gives one line.
std::string ResultLine(const ParticipantFields& fields, const Progress& progress);

} // namespace zeltir

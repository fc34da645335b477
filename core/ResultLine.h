#pragma once

#include <string>
#include <string_view>

namespace zeltir {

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

// "res_loc_" + school + ".txt", with each "\", "/" and ":" of the school replaced by "_" so the
// name stays one component of the working directory.
std::string ResultFileName(std::string_view school);

// The result line as UTF-8 without its line end. Line breaks inside a field become spaces, so
// one run always gives one line.
std::string ResultLine(const ParticipantFields& fields, const Progress& progress);

} // namespace zeltir

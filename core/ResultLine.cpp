#include "ResultLine.h"

#include <algorithm>

namespace zeltir {
namespace {

// A stage label of "0" marks a participant who left from the registration window.
constexpr std::string_view kNotStartedLabel = "0";

std::string oneLine(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

} // namespace

std::string ResultFileName(std::string_view school)
{
    std::string component(school);
    std::replace_if(
        component.begin(), component.end(),
        [](char c) { return c == '\\' || c == '/' || c == ':'; }, '_');
    return "res_loc_" + component + ".txt";
}

std::string ResultLine(const ParticipantFields& fields, const Progress& progress)
{
    std::string line = fields.names + "  " + fields.schoolClass + "  " + fields.school;
    if (progress.stageLabel == kNotStartedLabel) {
        line += " - Зельтир не начат";
    } else {
        line += "  Этап №" + progress.stageLabel + "  Время: " + progress.recordedTime + " " +
                progress.finishStatus;
    }
    return oneLine(std::move(line));
}

} // namespace zeltir

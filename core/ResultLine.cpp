/*
 * Builds result lines and result file names from the shared pieces in ResultLine.h.
 */
#include "ResultLine.h"

#include <algorithm>

namespace zeltir {
namespace {

void appendPieces(std::string& line, std::initializer_list<std::string_view> pieces)
{
    for (const std::string_view piece : pieces) {
        line += piece;
    }
}

std::string oneLine(std::string text)
{
    // Each CR and each LF becomes its own space, so "a\r\nb" gives "a  b".
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

} // namespace

std::string SchoolNameForm(std::string_view school)
{
    std::string form(school);
    // For example "A/B:C" becomes "A_B_C"; the length never changes.
    std::replace_if(
        form.begin(), form.end(), [](char c) { return c == '\\' || c == '/' || c == ':'; }, '_');
    return form;
}

std::string ResultFileName(std::string_view school)
{
    std::string name(kResultFilePrefix);
    name += SchoolNameForm(school);
    name += kResultFileSuffix;
    return name;
}

std::string ResultLine(const ParticipantFields& fields, const Progress& progress)
{
    std::string line;
    appendPieces(
        line, {fields.names, kFieldSeparator, fields.schoolClass, kFieldSeparator, fields.school});
    // A label of "0" drops the stage, time and status; any other label, the empty one included,
    // gets all three.
    if (progress.stageLabel == kNotStartedLabel) {
        appendPieces(line, {kNotStartedTail});
    } else {
        appendPieces(line, {kStagePiece, progress.stageLabel, kTimePiece, progress.recordedTime,
                            kStatusSeparator, progress.finishStatus});
    }
    // Flattened after assembly, so the progress texts are covered as well as the fields.
    return oneLine(std::move(line));
}

} // namespace zeltir

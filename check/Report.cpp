/*
 * Builds the one report line from the run's facts and the check lines. Free-text fields lose their
 * separators, each check adds its topic and a one-character mark, and all pieces are joined by ";
 * ".
 */
#include "Report.h"

#include <algorithm>

namespace zeltir::check {
namespace {

std::string field(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

// The marks in letters the report's code page has.
std::string_view reportMark(Mark mark)
{
    switch (mark) {
    case Mark::Ok:
        return "+";
    case Mark::Warning:
        return "!";
    case Mark::Failure:
        break;
    }
    // Failure, and any value outside the switch, falls to "X".
    return "X";
}

} // namespace

std::string reportLine(const ReportFacts& facts, const std::vector<CheckLine>& lines)
{
    std::vector<std::string> fields = {field(facts.dateTime), field(facts.pc), field(facts.account),
                                       verdictText(lines)};
    for (const CheckLine& line : lines) {
        fields.push_back(std::string(line.topic) + " " + std::string(reportMark(line.mark)));
    }
    // A missing fingerprint still fills its column with "-", so every line keeps the same column
    // count.
    fields.push_back(facts.fingerprint.empty() ? "-" : field(facts.fingerprint));
    fields.push_back(field(facts.folder));
    std::string text;
    for (const std::string& piece : fields) {
        text += (text.empty() ? "" : "; ") + piece;
    }
    return text;
}

} // namespace zeltir::check

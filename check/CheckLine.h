#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeltir::check {

// How a check came out: fine, a warning the contest can go on with, or a fault it cannot.
enum class Mark
{
    Ok,
    Warning,
    Failure
};

// One check's line: the topic it is known by in the report, its mark, and what it says in
// Russian: what was found and, unless all is well, what to do.
struct CheckLine
{
    std::string_view topic;
    Mark mark;
    std::string text;
};

// "✓", "!" or "✗", as the window shows a mark.
std::string_view markSign(Mark mark);

// The number of lines marked ✗.
int failureCount(const std::vector<CheckLine>& lines);

// What the window says first: "Можно проводить зельтир" when no line is ✗, else
// "Есть проблемы: N".
std::string verdictText(const std::vector<CheckLine>& lines);

// The exit code: 0 when no line is ✗ (a "!" is a warning), 1 when one is; 2 is a wrong call.
inline constexpr int kNoFault = 0;
inline constexpr int kFaultFound = 1;
inline constexpr int kWrongCall = 2;
int exitCode(const std::vector<CheckLine>& lines);

} // namespace zeltir::check

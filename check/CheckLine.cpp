/*
 * Turns marks into the signs the window shows and sums up a list of lines; the verdict and the
 * exit code both rest on failureCount, so warnings change neither.
 */
#include "CheckLine.h"

#include <algorithm>

namespace zeltir::check {

std::string_view markSign(Mark mark)
{
    switch (mark) {
    case Mark::Ok:
        return "✓";
    case Mark::Warning:
        return "!";
    case Mark::Failure:
        // Failure leaves the switch to share the closing return, which also gives ✗ to any value
        // outside the three.
        break;
    }
    return "✗";
}

int failureCount(const std::vector<CheckLine>& lines)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const CheckLine& line) {
        return line.mark == Mark::Failure;
    }));
}

std::string verdictText(const std::vector<CheckLine>& lines)
{
    const int failures = failureCount(lines);
    return failures == 0 ? std::string("Можно проводить зельтир")
                         : "Есть проблемы: " + std::to_string(failures);
}

int exitCode(const std::vector<CheckLine>& lines)
{
    return failureCount(lines) == 0 ? kNoFault : kFaultFound;
}

} // namespace zeltir::check

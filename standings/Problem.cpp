/*
 * Formats a problem through describeFinding, putting the warning marker before the message only
 * for warnings.
 */
#include "Problem.h"

#include "Finding.h"

namespace zeltir::standings {

std::string describe(const Problem& problem)
{
    return describeFinding(problem.file, problem.lineNumber,
                           (problem.kind == Problem::Kind::Warning ? "предупреждение: " : "") +
                               problem.message);
}

} // namespace zeltir::standings

#include "Problem.h"

namespace zeltir::standings {

std::string describe(const Problem& problem)
{
    std::string text = problem.file;
    if (problem.lineNumber > 0) {
        text += ":" + std::to_string(problem.lineNumber);
    }
    text += problem.kind == Problem::Kind::Warning ? ": предупреждение: " : ": ";
    return text + problem.message;
}

} // namespace zeltir::standings

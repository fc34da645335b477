#pragma once

#include <string>

namespace zeltir::standings {

// Something in the inputs the organisers have to look at. An error means a line or a file
// that is missing from the standings; a warning means one that was read but is not as the
// contest program writes it.
struct Problem
{
    enum class Kind
    {
        Error,
        Warning
    };

    Kind kind = Kind::Error;
    std::string file;
    int lineNumber = 0; // 0 when the problem is with the whole file
    std::string message;
};

// "file:line: message", or "file: message" for a whole file; warnings say so.
std::string describe(const Problem& problem);

} // namespace zeltir::standings

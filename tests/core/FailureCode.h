#pragma once

#include "IoError.h"
#include "ResultFile.h"

#include <string>

namespace zeltir::testing {

// The code of the IoError that appending a line to the named file raises, or 0 when it is written.
inline int failureCode(const ResultFileOptions& options, const std::string& name)
{
    try {
        appendRecord(options, name, "line\r\n");
    } catch (const IoError& error) {
        return error.code();
    }
    return 0;
}

} // namespace zeltir::testing

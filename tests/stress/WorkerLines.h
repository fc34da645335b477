#pragma once

#include <cstddef>
#include <string>

namespace zeltir::testing {

// The names field of a stress worker's line: unique per worker and line, of a length that
// varies from line to line around `filler` bytes, so that records end at every kind of offset
// and long ones span several pages.
std::string workerNames(int worker, int line, std::size_t filler);

// The bytes a worker appends for that line: a not-started run of class 7 at the given school.
std::string workerRecord(int worker, int line, const std::string& school, std::size_t filler);

} // namespace zeltir::testing

#pragma once

#include <string>

namespace zeltir::testing {

// The record the append helper writes as line `line` of worker `worker`: unique, and of a
// length that varies from line to line so that a torn or merged record shows.
std::string helperRecord(int worker, int line);

// What is wrong with a file the given workers each appended `count` records to: a record that
// is missing, doubled, torn or foreign. Empty when every record is there once and whole.
std::string recordProblems(const std::string& content, int workers, int count);

} // namespace zeltir::testing

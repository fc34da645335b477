#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace zeltir::testing {

// What a result file written by stress workers holds, record by record in file order.
struct FileLedger
{
    // For each worker, the numbers of its lines in the order they appear.
    std::map<int, std::vector<int>> linesByWorker;
    // The starts of the records that are neither a worker's line byte for byte nor a torn one:
    // merged or foreign text, and a last piece without its CR LF.
    std::vector<std::string> unknown;
    // Every record in file order: "w<worker>#<line>" for a worker's line, "torn" for the start
    // of one cut short by a kill and alone on its line, else "?" and the record's start.
    std::vector<std::string> sequence;
};

// "w<worker>#<line>", as a worker's line stands in FileLedger::sequence.
std::string label(int worker, int line);

FileLedger readLedger(const std::string& content, const std::string& school, std::size_t filler);

// 0, 1, ..., count - 1: the lines a worker that wrote `count` lines must have left.
std::vector<int> firstLines(int count);

} // namespace zeltir::testing

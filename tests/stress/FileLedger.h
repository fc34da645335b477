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
    // The starts of the records that are no worker's line byte for byte: torn, merged or foreign
    // text, and a last piece without its CR LF.
    std::vector<std::string> unknown;
    // Every record in file order: "w<worker>#<line>" for a worker's line, else "?" and its start.
    std::vector<std::string> sequence;
};

// "w<worker>#<line>", as a worker's line stands in FileLedger::sequence.
std::string label(int worker, int line);

FileLedger readLedger(const std::string& content, const std::string& school, std::size_t filler);

// 0, 1, ..., count - 1: the lines a worker that wrote `count` lines must have left.
std::vector<int> firstLines(int count);

} // namespace zeltir::testing

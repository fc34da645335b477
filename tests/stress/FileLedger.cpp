#include "FileLedger.h"

#include "WorkerLines.h"

#include <numeric>

namespace zeltir::testing {
namespace {

// Reads "w<worker>#<line> " from the start of a record.
bool parseLabel(const std::string& record, int& worker, int& line)
{
    std::size_t at = 0;
    auto number = [&](char after, int& value) {
        const std::size_t start = at;
        value = 0;
        while (at < record.size() && at - start < 6 && record[at] >= '0' && record[at] <= '9') {
            value = value * 10 + (record[at++] - '0');
        }
        return at > start && at < record.size() && record[at++] == after;
    };
    return !record.empty() && record[at++] == 'w' && number('#', worker) && number(' ', line);
}

// Whether the text is the start of a worker's line cut short, perhaps only a few bytes of its
// label "w<worker>#<line> ". A cut just after the line's CR leaves that CR too.
bool isTornLine(std::string text, const std::string& school, std::size_t filler)
{
    if (text.ends_with('\r')) {
        text.pop_back();
    }
    int worker = 0;
    int line = 0;
    if (parseLabel(text, worker, line)) {
        const std::string whole = workerRecord(worker, line, school, filler);
        return text.size() < whole.size() && whole.starts_with(text);
    }
    return text.size() < 16 && text.starts_with('w') &&
           text.find_first_not_of("0123456789#", 1) == std::string::npos;
}

// The start of a record and its length: enough to recognise it in a failure message.
std::string preview(const std::string& record)
{
    return record.substr(0, 20) + "... (" + std::to_string(record.size()) + " bytes)";
}

} // namespace

std::string label(int worker, int line)
{
    return "w" + std::to_string(worker) + "#" + std::to_string(line);
}

FileLedger readLedger(const std::string& content, const std::string& school, std::size_t filler)
{
    FileLedger ledger;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find("\r\n", start);
        const std::size_t next = end == std::string::npos ? content.size() : end + 2;
        const std::string record = content.substr(start, next - start);
        start = next;
        int worker = 0;
        int line = 0;
        if (parseLabel(record, worker, line) &&
            record == workerRecord(worker, line, school, filler)) {
            ledger.linesByWorker[worker].push_back(line);
            ledger.sequence.push_back(label(worker, line));
        } else if (end != std::string::npos &&
                   isTornLine(record.substr(0, record.size() - 2), school, filler)) {
            ledger.sequence.push_back("torn");
        } else {
            ledger.unknown.push_back(preview(record));
            ledger.sequence.push_back("?" + ledger.unknown.back());
        }
    }
    return ledger;
}

std::vector<int> firstLines(int count)
{
    std::vector<int> lines(static_cast<std::size_t>(count));
    std::iota(lines.begin(), lines.end(), 0);
    return lines;
}

} // namespace zeltir::testing

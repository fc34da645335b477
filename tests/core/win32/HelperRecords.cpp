/*
 * Builds the records the append helper writes and checks a written file against them.
 * recordProblems rebuilds every expected record with helperRecord, so both must keep the same
 * formula. It then cuts the content after each CRLF and counts each piece against that set.
 */
#include "HelperRecords.h"

#include <map>

namespace zeltir::testing {

std::string helperRecord(int worker, int line)
{
    const auto filler = static_cast<std::size_t>(worker * 131 + line * 17) % 400;
    return "w" + std::to_string(worker) + "#" + std::to_string(line) + " " +
           std::string(filler, 'x') + "\r\n";
}

std::string recordProblems(const std::string& content, int workers, int count)
{
    std::map<std::string, int> expected;
    for (int worker = 0; worker < workers; ++worker) {
        for (int line = 0; line < count; ++line) {
            expected[helperRecord(worker, line)] = 0;
        }
    }
    std::string problems;
    for (std::size_t start = 0; start < content.size();) {
        const std::size_t end = content.find("\r\n", start);
        // A last piece with no CRLF runs to the end and matches no record, so a torn tail shows as
        // foreign.
        const std::size_t next = end == std::string::npos ? content.size() : end + 2;
        const std::string record = content.substr(start, next - start);
        start = next;
        const auto found = expected.find(record);
        if (found == expected.end()) {
            problems += "foreign or torn: " + record.substr(0, 20) + "\n";
        } else if (++found->second > 1) {
            problems += "doubled: " + record.substr(0, 20) + "\n";
        }
    }
    // Any record never counted was lost.
    for (const auto& [record, seen] : expected) {
        if (seen == 0) {
            problems += "missing: " + record.substr(0, 20) + "\n";
        }
    }
    return problems;
}

} // namespace zeltir::testing

#pragma once

#include <string>
#include <vector>

namespace zeltir::maker {

// Something the organiser is told about one file of the contest folder, or one of its lines.
struct Finding
{
    std::string file;
    int line = 0; // 0 when it is about the whole file
    std::string text;
};

// "file:line: text", or "file: text" for a whole file.
std::string describe(const Finding& finding);

// What a make found. While any problem remains nothing is written; warnings and notes do not stop
// the make.
struct Report
{
    std::vector<Finding> problems;
    std::vector<Finding> warnings;
    std::vector<Finding> notes;
};

} // namespace zeltir::maker

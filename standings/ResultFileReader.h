#pragma once

#include "KeptLines.h"
#include "Problem.h"
#include "ResultEntry.h"
#include "RunList.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeltir::standings {

// What was read from the inputs: the runs, in input order, and the problems met.
struct ReadResult
{
    RunList runs;
    std::vector<Problem> problems;
};

// The school part of "res_loc_<school>.txt", as the file name holds it; nothing for other
// names. A name that is not UTF-8 is taken as Windows-1251.
std::optional<std::string> schoolOfFileName(const std::filesystem::path& file);

// Reads the content of one result file named `file`. Lines end in LF with or without CR.
// Each line is Windows-1251 unless it is well-formed UTF-8 with letters beyond ASCII, which
// the contest program never writes: such lines are read as UTF-8 with a warning. A line that
// repeats an earlier line of the file byte for byte is one run written twice; it is kept once,
// with a note. Every line that cannot be read is an error with its line number.
void readResultText(std::string_view bytes, const std::string& file, std::string_view fileSchool,
                    ReadResult& into);

// readResultText for file after file, with what it needs kept between files, so that reading
// a city's files allocates almost nothing a line.
class ResultTextReader
{
  public:
    void read(std::string_view bytes, const std::string& file, std::string_view fileSchool,
              ReadResult& into);

    // Where a line stands.
    struct LineAt
    {
        const std::string& file;
        std::uint32_t fileNumber;
        std::string_view fileSchool;
        int lineNumber;
    };

  private:
    void readUtf8(std::string_view text, const LineAt& at, const KeptLines::Found& earlier,
                  std::string_view raw, ReadResult& into);

    KeptLines kept_;
    std::string decoded_; // a whole line
};

} // namespace zeltir::standings

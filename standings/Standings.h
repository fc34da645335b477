#pragma once

#include "Problem.h"
#include "Ranking.h"
#include "ResultInputs.h"
#include "StandingsTable.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zeltir::standings {

inline constexpr std::string_view kContestName = "Зельтир 2013";

// The title of the standings of `schools` (of all schools when it is empty).
std::string standingsTitle(const std::vector<std::string>& schools);

// The standings of some result files: read once and ranked once for every output made of them.
class Standings
{
  public:
    // Reads `inputs`, result files and folders of them (paths in UTF-8), and ranks the runs of
    // `schools`, or of every school when it is empty.
    Standings(const std::vector<std::string>& inputs, std::vector<std::string> schools);
    Standings(const Standings&) = delete;
    Standings& operator=(const Standings&) = delete;

    const RankedRows& rows() const { return rows_; }
    const std::vector<Problem>& problems() const { return read_.problems; }
    // True when some line or file is missing from the standings.
    bool anyUnread() const;

    // The printable page, stamped with the present moment, or with SOURCE_DATE_EPOCH (seconds
    // since 1970, shown in UTC) when it is set, so that the same files make the same page.
    void writePage(std::ostream& out) const;

  private:
    std::vector<std::string> schools_;
    ReadResult read_;
    std::vector<RankedRun> ranked_;
    RankedRows rows_;
};

// Writes a whole file (path in UTF-8) through `write`, replacing what it held. Returns the
// reason it could not be written, or an empty text.
std::string writeWholeFile(const std::string& file,
                           const std::function<void(std::ostream&)>& write);

} // namespace zeltir::standings

/*
 * Reads and ranks result files once, then makes the printable page, its title and a text for a
 * failed whole-file write. The constructor runs readInputs, rank and RankedRows in turn, each on
 * what the one before made. writePage hands writeHtml the title, contest name, time stamp, file
 * names, overview and rows.
 */
#include "Standings.h"

#include "HtmlOutput.h"
#include "Overview.h"
#include "PathText.h"
#include "WholeFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace zeltir::standings {
namespace {

// When the page is made, as DD.MM.YYYY HH:MM. The tool runs on one thread, so the C library's
// shared time record is safe to use, on every platform alike.
std::string madeAt()
{
    std::time_t moment = std::time(nullptr);
    const std::tm* parts = nullptr;
    const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
    if (fixed != nullptr && *fixed != '\0') {
        // Text that is not a number gives 0, which shows as the start of 1970 in UTC.
        moment = static_cast<std::time_t>(std::strtoll(fixed, nullptr, 10));
        parts = std::gmtime(&moment);
    } else {
        parts = std::localtime(&moment);
    }
    char text[32] = "";
    if (parts != nullptr) {
        std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", parts);
    }
    return text;
}

} // namespace

std::string standingsTitle(const std::vector<std::string>& schools)
{
    std::string text = std::string(kContestName) + ": итоги";
    for (std::size_t i = 0; i < schools.size(); ++i) {
        // Two schools A and B give "Зельтир 2013: итоги, школы A, B"; with none, the title names
        // no school.
        text += (i == 0 ? (schools.size() == 1 ? ", школа " : ", школы ") : ", ") + schools[i];
    }
    return text;
}

// Members start in declared order, so rank reads schools_ after the move, and rows_ keeps
// references into read_ and ranked_.
Standings::Standings(const std::vector<std::string>& inputs, std::vector<std::string> schools)
    : schools_(std::move(schools)), read_(readInputs(inputs)), ranked_(rank(read_.runs, schools_)),
      rows_(read_.runs, ranked_)
{
}

bool Standings::anyUnread() const
{
    return std::any_of(read_.problems.begin(), read_.problems.end(),
                       [](const Problem& p) { return p.kind == Problem::Kind::Error; });
}

void Standings::writePage(std::ostream& out) const
{
    writeHtml(out,
              {standingsTitle(schools_), std::string(kContestName), madeAt(), read_.runs.files()},
              overview(read_.runs, ranked_), rows_);
}

std::string writeWholeFile(const std::string& file, const std::function<void(std::ostream&)>& write)
{
    const std::optional<std::error_code> failure = zeltir::writeWholeFile(pathOf(file), write);
    if (!failure) {
        return {};
    }
    // A zero error code carries no system message, so a general text is given.
    return *failure ? std::strerror(failure->value()) : "ошибка записи";
}

} // namespace zeltir::standings

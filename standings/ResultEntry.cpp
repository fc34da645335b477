/*
 * Gives the shown form of result-line pieces and ending statuses, trimming leading spaces and
 * dashes and trailing spaces.
 */
#include "ResultEntry.h"

#include "ResultLine.h"

namespace zeltir::standings {

std::string_view shownPiece(std::string_view piece)
{
    const std::size_t start = piece.find_first_not_of(" -");
    if (start == std::string_view::npos) {
        return {};
    }
    piece.remove_prefix(start);
    // Never npos here: what is left starts with a character that is not a space.
    return piece.substr(0, piece.find_last_not_of(' ') + 1);
}

std::string_view endingText(Ending ending)
{
    switch (ending) {
    case Ending::Early:
        return shownPiece(kEarlyStatus);
    case Ending::TimedOut:
        return shownPiece(kTimedOutStatus);
    case Ending::NotStarted:
        break;
    }
    return shownPiece(kNotStartedTail);
}

} // namespace zeltir::standings

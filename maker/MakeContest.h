#pragma once

#include "AnswerDerivation.h"
#include "ContestCost.h"
#include "Report.h"

#include <filesystem>
#include <string_view>

namespace zeltir::maker {

// The cost the program's default contest is derived at: the description's, read and checked once,
// by the build's packer.
inline constexpr DerivationCost kDefaultAnswerCost = kContestAnswerCost;

// The folder the fitted pictures are written to, inside the contest folder.
inline constexpr std::string_view kPreviewFolderName = "preview";

// Makes the contest of the folder (its answers.txt and 22 pictures) into a contest program in the
// folder, from the image of the contest program given: checks everything and reports every
// problem; only when there is none, fits the pictures, writes them to preview/, derives the
// digests with a fresh salt at the cost given and writes the program. The report's notes name
// the pictures that were scaled or padded.
Report makeContest(const std::filesystem::path& folder, std::string_view contestProgram,
                   DerivationCost cost = kDefaultAnswerCost);

} // namespace zeltir::maker

#pragma once

#include "AnswerDerivation.h"
#include "AnswerDigests.h"
#include "ContestCost.h"
#include "FreshSalt.h"
#include "Report.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace zeltir::maker {

// The cost the program's default contest is derived at: the description's, read and checked once,
// by the build's packer.
inline constexpr DerivationCost kDefaultAnswerCost = kContestAnswerCost;

// The folder the fitted pictures are written to, inside the contest folder.
inline constexpr std::string_view kPreviewFolderName = "preview";

// Where a make's salt and digests come from: the system's random source and the platform's
// derivation, or a test's own, which may fail as they fail (by throwing std::runtime_error).
struct AnswerSources
{
    std::function<std::array<std::uint8_t, kAnswerSaltSize>()> salt = freshSalt;
    DigestDerivation derive = deriveAnswerDigest;
};

// Makes the contest of the folder (its answers.txt and 22 pictures) into a contest program in the
// folder, from the image of the contest program given: checks everything and reports every
// problem; only when there is none, fits the pictures, derives the digests with a fresh salt at
// the cost given, and writes the program and the fitted pictures in preview/. A failure of the
// salt or the derivation is a problem too, and nothing is written. The report's notes name the
// pictures that were scaled or padded.
Report makeContest(const std::filesystem::path& folder, std::string_view contestProgram,
                   DerivationCost cost = kDefaultAnswerCost, const AnswerSources& sources = {});

} // namespace zeltir::maker

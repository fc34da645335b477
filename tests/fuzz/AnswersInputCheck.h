#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zeltir::testing {

// Reads one input as an organiser's answers.txt and checks it, as the maker does, and returns
// what went wrong, or "" when every promise held: each finding names answers.txt, a line the
// input has (or none) and a UTF-8 text; a file not in UTF-8 is one problem; and
// answers it takes without a problem are all there, each the text after ": " of its line, of its
// stage's form, with a master code that is no stage's answer and none published. The folder is
// not used.
std::string answersInputViolation(std::string_view input, const std::filesystem::path& folder);

} // namespace zeltir::testing

#pragma once

#include <string_view>

namespace zeltir {

// True when the typed text is exactly the answer of the stage (1..20): a whole-text,
// case-sensitive, byte-for-byte comparison. The program holds only keyed digests of the answers.
bool isStageAnswer(int stage, std::string_view typed);

// True when the typed text is exactly the master code that opens every stage.
bool isMasterCode(std::string_view typed);

} // namespace zeltir

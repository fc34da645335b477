/*
 * Builds "file:line: text" findings, leaving the line out when it is not positive.
 */
#include "Finding.h"

namespace zeltir {

std::string describeFinding(std::string_view file, int line, std::string_view text)
{
    std::string described(file);
    // Zero or a negative line gives "a.txt: text", with no number.
    if (line > 0) {
        described += ":" + std::to_string(line);
    }
    described += ": ";
    described += text;
    return described;
}

} // namespace zeltir

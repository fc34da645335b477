#include "Report.h"

namespace zeltir::maker {

std::string describe(const Finding& finding)
{
    std::string text = finding.file;
    if (finding.line > 0) {
        text += ":" + std::to_string(finding.line);
    }
    return text + ": " + finding.text;
}

} // namespace zeltir::maker

/*
 * Formats a finding through describeFinding from its file, line and text, where a line of 0 stands
 * for the whole file.
 */
#include "Report.h"

#include "Finding.h"

namespace zeltir::maker {

std::string describe(const Finding& finding)
{
    return describeFinding(finding.file, finding.line, finding.text);
}

} // namespace zeltir::maker

/*
 * Gives both program names without an extension, as they are typed on this system.
 */
#include "ProgramNames.h"

namespace zeltir {

std::string_view contestProgramName()
{
    return "zeltir";
}

std::string_view makerProgramName()
{
    return "zeltir-maker";
}

} // namespace zeltir

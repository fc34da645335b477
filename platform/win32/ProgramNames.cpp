/*
 * Gives both program names with the .exe that Windows program files carry.
 */
#include "ProgramNames.h"

namespace zeltir {

std::string_view contestProgramName()
{
    return "zeltir.exe";
}

std::string_view makerProgramName()
{
    return "zeltir-maker.exe";
}

} // namespace zeltir

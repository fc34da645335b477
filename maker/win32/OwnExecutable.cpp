/*
 * Gives the Windows file names of the contest program and the maker.
 */
#include "Files.h"

namespace zeltir::maker {

std::string_view contestProgramName()
{
    return "zeltir.exe";
}

std::string_view makerProgramName()
{
    return "zeltir-maker.exe";
}

} // namespace zeltir::maker

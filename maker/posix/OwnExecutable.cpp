/*
 * Names this platform's contest and maker program files, and finds the running program's path by
 * reading the /proc/self/exe link.
 */
#include "Files.h"

namespace zeltir::maker {

std::filesystem::path ownExecutable()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::string_view contestProgramName()
{
    return "zeltir";
}

std::string_view makerProgramName()
{
    return "zeltir-maker";
}

} // namespace zeltir::maker

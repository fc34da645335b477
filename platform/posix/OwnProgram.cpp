/*
 * Reads the program's path from the /proc/self/exe link; any failure to read it gives an empty
 * path.
 */
#include "OwnProgram.h"

#include <system_error>

namespace zeltir {

std::filesystem::path ownProgramFile()
{
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : file;
}

} // namespace zeltir

#pragma once

#include <filesystem>

namespace zeltir {

// The running program's own file, by its full name, each system its own way; an empty path when
// the system cannot say.
std::filesystem::path ownProgramFile();

} // namespace zeltir

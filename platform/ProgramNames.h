#pragma once

#include <string_view>

namespace zeltir {

// The programs' file names on this platform, as an organiser sees and types them: "zeltir" or
// "zeltir.exe", "zeltir-maker" or "zeltir-maker.exe".
std::string_view contestProgramName();
std::string_view makerProgramName();

} // namespace zeltir

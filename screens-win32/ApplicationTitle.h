#pragma once

#include <string>
#include <string_view>

namespace zeltir::win32 {

// The caption of messages and of the error report: the executable's file name without its
// folder and without everything from its first "." on, every character after the first in
// lower case.
std::wstring applicationTitle(std::wstring_view executablePath);
// The title of the running program.
std::wstring applicationTitle();

} // namespace zeltir::win32

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zeltir::check {

// How the program was called. With no arguments it checks its working folder in a window, as
// participants start zeltir; with a folder it checks that folder and prints the outcome.
struct Call
{
    enum class Kind
    {
        Window,
        Console,
        Help,
        TryLock, // the hidden call of the lock check's second process
        Wrong
    };

    Kind kind = Kind::Window;
    std::filesystem::path folder;
    std::vector<std::string> rest; // TryLock's arguments
    std::string problem;           // Wrong: what is wrong, in Russian
};

// The arguments after the program's name, UTF-8.
Call parseCall(const std::vector<std::string>& arguments);

// What --help prints; the program's file name in it is the given one.
std::string usageText(std::string_view program);

} // namespace zeltir::check

#pragma once

#include "Checks.h"

#include <filesystem>
#include <string>
#include <vector>

// What the check asks of the system, one implementation per platform.
namespace zeltir::check {

// Who runs the check: the PC's name and the account's.
struct Who
{
    std::string pc;
    std::string account;
};
Who whoRuns();

SystemFacts systemFacts();

// Whether the folder lies on another machine, and whether it is the account's desktop or
// documents folder.
bool isNetworkFolder(const std::filesystem::path& folder);
FolderFacts::Kind folderKind(const std::filesystem::path& folder);

// The contest program a participant starting it from the folder runs: on Windows the
// zeltir.exe in the folder; on Linux the zeltir in the folder when there is one, else the one
// installed beside the check.
bool contestProgramBelongsInFolder();
std::filesystem::path contestProgram(const std::filesystem::path& folder);

// Another program run to its end: its exit code, or -1 when it could not be run or did not end
// within a minute.
int runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);

} // namespace zeltir::check

/*
 * Cuts the folder off the executable's path and lets the shared rule turn the bare name into a
 * title.
 */
#include "ApplicationTitle.h"

#include "ApplicationTitleRule.h"
#include "OwnProgram.h"
#include "Utf16.h"

namespace zeltir::win32 {

std::wstring applicationTitle(std::wstring_view executablePath)
{
    // Either separator counts: "C:\a/zeltir.exe" gives "zeltir.exe".
    const auto folderEnd = executablePath.find_last_of(L"\\/");
    std::wstring_view name = folderEnd == std::wstring_view::npos
                                 ? executablePath
                                 : executablePath.substr(folderEnd + 1);
    return widen(windowset::applicationTitle(narrow(std::wstring(name))));
}

std::wstring applicationTitle()
{
    return applicationTitle(ownProgramFile().wstring());
}

} // namespace zeltir::win32

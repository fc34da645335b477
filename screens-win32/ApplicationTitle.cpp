#include "ApplicationTitle.h"

#include "ApplicationTitleRule.h"
#include "Utf16.h"

#include <windows.h>

namespace zeltir::win32 {

std::wstring applicationTitle(std::wstring_view executablePath)
{
    const auto folderEnd = executablePath.find_last_of(L"\\/");
    std::wstring_view name = folderEnd == std::wstring_view::npos
                                 ? executablePath
                                 : executablePath.substr(folderEnd + 1);
    return widen(windowset::applicationTitle(narrow(std::wstring(name))));
}

std::wstring applicationTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return applicationTitle(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace zeltir::win32

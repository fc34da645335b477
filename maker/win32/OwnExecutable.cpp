#include "Files.h"

#include <windows.h>

namespace zeltir::maker {

std::filesystem::path ownExecutable()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name);
        }
        name.resize(name.size() * 2);
    }
}

std::string_view contestProgramName()
{
    return "zeltir.exe";
}

std::string_view makerProgramName()
{
    return "zeltir-maker.exe";
}

} // namespace zeltir::maker

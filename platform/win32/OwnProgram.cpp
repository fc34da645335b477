#include "OwnProgram.h"

#include <string>
#include <windows.h>

namespace zeltir {

std::filesystem::path ownProgramFile()
{
    // A long install path may not fit MAX_PATH: grow until the whole name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

} // namespace zeltir

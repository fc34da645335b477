#include "OwnFile.h"

#include <vector>
#include <windows.h>

namespace zeltir {
namespace {

HANDLE openOwnFile()
{
    // A long install path may not fit MAX_PATH: grow until the whole name fits.
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return INVALID_HANDLE_VALUE;
        }
        if (length < path.size()) {
            break;
        }
        path.resize(path.size() * 2);
    }
    return CreateFileW(path.data(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

OwnFile::OwnFile() : handle_(reinterpret_cast<std::intptr_t>(openOwnFile())) {}

OwnFile::~OwnFile()
{
    if (handleOf(handle_) != INVALID_HANDLE_VALUE) {
        CloseHandle(handleOf(handle_));
    }
}

std::optional<std::uint64_t> OwnFile::size() const
{
    LARGE_INTEGER size{};
    if (handleOf(handle_) == INVALID_HANDLE_VALUE || !GetFileSizeEx(handleOf(handle_), &size)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::optional<std::string> OwnFile::read(std::uint64_t offset, std::size_t count) const
{
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        OVERLAPPED at{};
        const std::uint64_t from = offset + done;
        at.Offset = static_cast<DWORD>(from);
        at.OffsetHigh = static_cast<DWORD>(from >> 32);
        DWORD got = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        if (!ReadFile(handleOf(handle_), bytes.data() + done, wanted, &got, &at) || got == 0) {
            return std::nullopt;
        }
        done += got;
    }
    return bytes;
}

} // namespace zeltir

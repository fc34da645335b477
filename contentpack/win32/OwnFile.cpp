/*
 * Gives Windows access to the running program's own file, read through one file mapping that is
 * created on first use and kept. The file is opened from ownProgramFile(). view maps only the
 * bytes asked for, and each call to view unmaps the previous view, so a caller that still needs
 * earlier bytes copies them first, as readFrom does with the trailer.
 */
#include "OwnFile.h"

#include "OwnProgram.h"

#include <windows.h>

namespace zeltir {
namespace {

// Shares read and delete, so other readers and an uninstaller are not blocked while the program
// holds its file; an empty path gives the invalid handle.
HANDLE openOwnFile()
{
    const std::filesystem::path path = ownProgramFile();
    if (path.empty()) {
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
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
    unmap();
    // The mapping is closed before the file it maps.
    if (mapping_ != 0) {
        CloseHandle(handleOf(mapping_));
    }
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

std::optional<std::string_view> OwnFile::view(std::uint64_t offset, std::size_t count)
{
    unmap();
    // Size 0, 0 maps the whole file, so the one mapping serves every later view.
    if (mapping_ == 0) {
        mapping_ = reinterpret_cast<std::intptr_t>(
            CreateFileMappingW(handleOf(handle_), nullptr, PAGE_READONLY, 0, 0, nullptr));
        if (mapping_ == 0) {
            return std::nullopt;
        }
    }
    // A view starts on the system's allocation granularity.
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    // Rounds down to the granularity: at 65536 and offset 70000, start is 65536 and lead is 4464,
    // so the view covers lead + count bytes.
    const std::uint64_t start = offset - offset % system.dwAllocationGranularity;
    const auto lead = static_cast<std::size_t>(offset - start);
    view_ = MapViewOfFile(handleOf(mapping_), FILE_MAP_READ, static_cast<DWORD>(start >> 32),
                          static_cast<DWORD>(start), lead + count);
    if (view_ == nullptr) {
        return std::nullopt;
    }
    return std::string_view(static_cast<const char*>(view_) + lead, count);
}

void OwnFile::unmap()
{
    if (view_ != nullptr) {
        UnmapViewOfFile(view_);
        view_ = nullptr;
    }
}

} // namespace zeltir

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zeltir {

// The running program's own file, open for reading: the platform seam of readOwnContent. Its
// bytes are mapped, not read: a fresh buffer of the content's size costs the start more than the
// pages the system already holds for the file.
class OwnFile
{
  public:
    OwnFile();
    ~OwnFile();
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;

    // Its size; nullopt when the file could not be opened.
    std::optional<std::uint64_t> size() const;
    // The count bytes at the offset, valid until the next view or the file's end; nullopt when
    // they cannot be mapped.
    std::optional<std::string_view> view(std::uint64_t offset, std::size_t count);

  private:
    void unmap();

    std::intptr_t handle_;
    std::intptr_t mapping_ = 0;
    void* view_ = nullptr;
    std::size_t viewSize_ = 0;
};

} // namespace zeltir

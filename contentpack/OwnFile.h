#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zeltir {

// The running program's own file, open for reading: the platform seam of readOwnContent.
class OwnFile
{
  public:
    OwnFile();
    ~OwnFile();
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;

    // Its size; nullopt when the file could not be opened.
    std::optional<std::uint64_t> size() const;
    // The count bytes at the offset; nullopt when they cannot all be read.
    std::optional<std::string> read(std::uint64_t offset, std::size_t count) const;

  private:
    std::intptr_t handle_;
};

} // namespace zeltir

#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zeltir::standings {

// A file's bytes, in memory kept from file to file. New room is left unfilled, since a read
// overwrites it at once: filling it first would cost as much as a pass over the file.
class FileBuffer
{
  public:
    void clear() { size_ = 0; }

    // Makes room for `capacity` bytes in all, keeping those read so far.
    void reserve(std::size_t capacity)
    {
        if (capacity <= capacity_) {
            return;
        }
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        std::copy_n(bytes_.get(), size_, grown.get());
        bytes_ = std::move(grown);
        capacity_ = capacity;
    }

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    // Where the next bytes read go, followed by `capacity() - size()` bytes of room.
    char* end() { return bytes_.get() + size_; }
    void addRead(std::size_t count) { size_ += count; }

    std::string_view view() const { return {bytes_.get(), size_}; }

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Reads the whole of `file` into `bytes`, a buffer kept from file to file, when it is a plain
// file or a link to one. Anything else named like a result file (a folder, a pipe, a device, a
// link to one of them or to nothing) is not opened for reading, so reading never blocks or
// follows a link to something that is not a file. Returns why the file was not read, or an
// empty text.
std::string readPlainFile(const std::filesystem::path& file, FileBuffer& bytes);

// The reason for a thing of `kind` ("папка", "устройство" ...) named like a result file.
inline std::string notAFileReason(std::string_view kind)
{
    return "не прочитан: не файл, а " + std::string(kind);
}

} // namespace zeltir::standings

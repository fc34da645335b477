#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zeltir::standings {

// The lines of one file that became runs, to find a line written twice: an open-addressing
// table of the lines' places in the file's bytes, found by a hash of their bytes. One table
// serves file after file, so that reading allocates nothing once it has grown.
class KeptLines
{
  public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // Empties the table for the file `bytes`; it must outlive the lines looked up.
    void startFile(std::string_view bytes);

    // Where a line was looked for: the run kept for it, or kNone, and what keep() needs.
    struct Found
    {
        std::uint32_t run;
        std::uint32_t hash;
        std::size_t slot;
    };

    // Looks for a line of the file holding these bytes.
    Found find(std::string_view line) const;
    // Keeps `run` for a line that find() did not find, as the last find() found it.
    void keep(const Found& found, std::string_view line, std::uint32_t run);

  private:
    struct Slot
    {
        std::size_t at = 0; // the line's place in the file
        std::size_t size = 0;
        std::uint32_t hash = 0;
        std::uint32_t run = kNone;
    };

    std::size_t slotOf(std::string_view line, std::uint32_t hash) const;
    void grow();

    std::string_view bytes_;
    std::vector<Slot> slots_;
    std::size_t kept_ = 0;
};

} // namespace zeltir::standings

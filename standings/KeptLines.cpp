#include "KeptLines.h"

#include <cstring>

namespace zeltir::standings {
namespace {

// Room for a file's lines at a usual length, so that the table seldom grows.
constexpr std::size_t kUsualLineLength = 40;
constexpr std::size_t kFewestSlots = 64;

// A hash of the line eight bytes at a time: a multiply and a shift a word.
std::uint32_t hashOf(const std::string_view start)
{
    std::string_view line = start;
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15;
    std::uint64_t hash = line.size();
    while (line.size() >= 8) {
        std::uint64_t word;
        std::memcpy(&word, line.data(), 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
        line.remove_prefix(8);
    }
    // The last bytes: as the word that ends the line, overlapping the one before, when the
    // line is that long, which costs no call to copy a few bytes.
    std::uint64_t word = 0;
    if (start.size() >= 8) {
        std::memcpy(&word, start.data() + start.size() - 8, 8);
    } else {
        for (const char byte : line) {
            word = (word << 8) | static_cast<unsigned char>(byte);
        }
    }
    hash = (hash ^ word) * kMultiplier;
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

} // namespace

void KeptLines::startFile(std::string_view bytes)
{
    bytes_ = bytes;
    kept_ = 0;
    std::size_t wanted = kFewestSlots;
    while (wanted < 2 * (bytes.size() / kUsualLineLength)) {
        wanted *= 2;
    }
    slots_.assign(wanted, Slot{});
}

std::size_t KeptLines::slotOf(std::string_view line, std::uint32_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.run == kNone || (slot.hash == hash && bytes_.substr(slot.at, slot.size) == line)) {
            return at;
        }
    }
}

KeptLines::Found KeptLines::find(std::string_view line) const
{
    const std::uint32_t hash = hashOf(line);
    const std::size_t slot = slotOf(line, hash);
    return {slots_[slot].run, hash, slot};
}

void KeptLines::keep(const Found& found, std::string_view line, std::uint32_t run)
{
    std::size_t slot = found.slot;
    if (2 * (kept_ + 1) > slots_.size()) {
        grow();
        slot = slotOf(line, found.hash);
    }
    slots_[slot] = {static_cast<std::size_t>(line.data() - bytes_.data()), line.size(), found.hash,
                    run};
    ++kept_;
}

void KeptLines::grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.run == kNone) {
            continue;
        }
        std::size_t at = slot.hash & mask;
        while (slots_[at].run != kNone) {
            at = (at + 1) & mask;
        }
        slots_[at] = slot;
    }
}

} // namespace zeltir::standings

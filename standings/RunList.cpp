/*
 * Keeps runs compactly: each run's names, class and school are written back to back into shared
 * text blocks, and a small record holds the block, offset and three sizes to slice them out again.
 * A record block is started only when the last one holds kRecordBlockSize runs, so a run number
 * finds its record by division. add copies UTF-8 texts as they are and addWindows1251 converts
 * while copying; both go through addWith. Stored notes sit in a side map keyed by run number, with
 * a flag on the record.
 */
#include "RunList.h"

#include "Encoding.h"

#include <algorithm>
#include <cstring>

namespace zeltir::standings {
namespace {

// Text blocks start at 4096 bytes and double up to 1048576; the first record block reserves 64
// runs.
constexpr std::size_t kTextBlockSize = std::size_t{1} << 20;
constexpr std::size_t kFirstTextBlockSize = std::size_t{1} << 12;
constexpr std::size_t kFirstRecords = 64;

// Returns the end of what it wrote, so the three texts are chained one after another.
char* copyText(std::string_view text, char* out)
{
    // An empty text may have no bytes at all to copy.
    return text.empty() ? out : std::copy_n(text.data(), text.size(), out);
}

} // namespace

std::uint32_t RunList::addFile(std::string name)
{
    files_.push_back(std::move(name));
    return static_cast<std::uint32_t>(files_.size() - 1);
}

std::size_t RunList::add(const ResultEntry& entry, std::uint32_t file, int lineNumber)
{
    const std::size_t size = entry.names.size() + entry.schoolClass.size() + entry.school.size();
    return addWith(entry, file, lineNumber, size, copyText, true);
}

std::size_t RunList::addWindows1251(const ResultEntry& entry, std::uint32_t file, int lineNumber,
                                    bool lineHoldsQuote)
{
    const std::size_t size = entry.names.size() + entry.schoolClass.size() + entry.school.size();
    // A Windows-1251 byte becomes at most three UTF-8 bytes, so 3 * size bounds the converted
    // texts.
    return addWith(entry, file, lineNumber, 3 * size + 1, writeWindows1251AsUtf8, lineHoldsQuote);
}

char* RunList::textRoom(std::size_t room)
{
    // A run's texts never span two blocks: when they don't fit, a new block is started and the old
    // one's tail stays unused.
    if (text_.empty() || text_.back().size + room > text_.back().capacity) {
        // Small at first, so that a few runs take little memory, then doubling up to the size.
        const std::size_t last = text_.empty() ? kFirstTextBlockSize / 2 : text_.back().capacity;
        // Capacities run 4096, 8192 and so on to 1048576, then stay; a run needing more gets a
        // block of its own size.
        const std::size_t capacity = std::max(std::min(2 * last, kTextBlockSize), room);
        text_.push_back({std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
    }
    return text_.back().bytes.get() + text_.back().size;
}

std::size_t RunList::addWith(const ResultEntry& entry, std::uint32_t file, int lineNumber,
                             std::size_t room, WriteText write, bool mayHoldQuote)
{
    // Room is made before writing, as the writers take only a start pointer; the size used is
    // measured afterwards from the pointers they return.
    char* const texts = textRoom(room);
    if (records_.empty() || records_.back().size() == kRecordBlockSize) {
        // The first block grows as vectors do, up to the size; the later ones start whole.
        records_.emplace_back().reserve(records_.empty() ? kFirstRecords : kRecordBlockSize);
    }
    Run& run = records_.back().emplace_back();
    TextBlock& block = text_.back();
    run.textBlock = static_cast<std::uint32_t>(text_.size() - 1);
    run.textAt = static_cast<std::uint32_t>(block.size);
    char* const schoolClass = write(entry.names, texts);
    char* const school = write(entry.schoolClass, schoolClass);
    char* const end = write(entry.school, school);
    run.namesSize = static_cast<std::uint32_t>(schoolClass - texts);
    run.classSize = static_cast<std::uint32_t>(school - schoolClass);
    run.schoolSize = static_cast<std::uint32_t>(end - school);
    block.size = static_cast<std::size_t>(end - block.bytes.get());
    // Looked for once here rather than in each cell of each output.
    run.quoteFree =
        !mayHoldQuote || std::memchr(texts, '"', static_cast<std::size_t>(end - texts)) == nullptr;
    run.file = file;
    run.lineNumber = static_cast<std::uint32_t>(lineNumber);
    run.timeSeconds = entry.timeSeconds;
    std::copy_n(entry.time.begin(), std::min(entry.time.size(), run.time.size()), run.time.begin());
    run.stage = static_cast<std::uint8_t>(entry.stage);
    run.reach = entry.reach;
    run.ending = entry.ending;
    run.ambiguousBoundary = entry.ambiguousBoundary;
    // noted starts set for the boundary flag, since that note is built from the flag rather than
    // stored.
    run.noted = entry.ambiguousBoundary;
    // Run numbers count across all files, in the order runs are added.
    return size_++;
}

void RunList::addNote(std::size_t run, std::string note)
{
    records_[run / kRecordBlockSize][run % kRecordBlockSize].noted = true;
    notes_[run].push_back(std::move(note));
}

std::string_view RunList::text(const Run& run) const
{
    // The three texts lie together from textAt, so one view covers them and the accessors below
    // cut it by the stored sizes.
    return {text_[run.textBlock].bytes.get() + run.textAt,
            run.namesSize + run.classSize + run.schoolSize};
}

std::string_view RunList::names(std::size_t run) const
{
    return text(record(run)).substr(0, record(run).namesSize);
}

std::string_view RunList::schoolClass(std::size_t run) const
{
    return text(record(run)).substr(record(run).namesSize, record(run).classSize);
}

std::string_view RunList::school(std::size_t run) const
{
    return text(record(run)).substr(record(run).namesSize + record(run).classSize);
}

std::string_view RunList::time(std::size_t run) const
{
    const Run& kept = record(run);
    return kept.reach == Reach::NeverStarted ? std::string_view()
                                             : std::string_view(kept.time.data(), kept.time.size());
}

RunList::View RunList::view(std::size_t run) const
{
    const Run& kept = record(run);
    // The sizes were taken from the texts when they were kept: no bounds to check again.
    const char* const names = text_[kept.textBlock].bytes.get() + kept.textAt;
    const char* const schoolClass = names + kept.namesSize;
    const char* const school = schoolClass + kept.classSize;
    return {{names, kept.namesSize},
            {schoolClass, kept.classSize},
            {school, kept.schoolSize},
            kept.reach == Reach::NeverStarted
                ? std::string_view()
                : std::string_view(kept.time.data(), kept.time.size()),
            kept.reach,
            kept.stage,
            kept.ending,
            kept.noted,
            kept.quoteFree};
}

std::vector<std::string> RunList::notes(std::size_t run) const
{
    const Run& kept = record(run);
    std::vector<std::string> notes;
    if (kept.ambiguousBoundary) {
        notes.emplace_back(kAmbiguousBoundaryNote);
    }
    if (const auto more = notes_.find(run); more != notes_.end()) {
        notes.insert(notes.end(), more->second.begin(), more->second.end());
    }
    return notes;
}

void RunList::appendNotes(std::size_t run, std::string& text) const
{
    const Run& kept = record(run);
    if (kept.ambiguousBoundary) {
        text += text.empty() ? "" : "; ";
        text += kAmbiguousBoundaryNote;
    }
    if (const auto more = notes_.find(run); kept.noted && more != notes_.end()) {
        for (const std::string& note : more->second) {
            text += text.empty() ? "" : "; ";
            text += note;
        }
    }
}

} // namespace zeltir::standings

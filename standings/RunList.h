#pragma once

#include "ResultEntry.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeltir::standings {

// The runs read from the inputs, small enough for a city's contest: one fixed-size record a run,
// the names, classes and schools of all runs in large blocks of text, each file's name once, and
// the few notes apart.
class RunList
{
  public:
    // A file the runs come from, by the name to show; returns the number add() takes.
    std::uint32_t addFile(std::string name);

    // Keeps the run of line `lineNumber` of file `file`, with its notes; returns its number.
    std::size_t add(const ResultEntry& entry, std::uint32_t file, int lineNumber);
    // The same for an entry whose names, class and school are still in Windows-1251: they are
    // decoded straight into the list. When the line they come from holds no '"' at all, they
    // are not searched for one.
    std::size_t addWindows1251(const ResultEntry& entry, std::uint32_t file, int lineNumber,
                               bool lineHoldsQuote);
    void addNote(std::size_t run, std::string note);

    std::size_t size() const { return size_; }
    const std::vector<std::string>& files() const { return files_; }

    std::string_view names(std::size_t run) const;
    std::string_view schoolClass(std::size_t run) const;
    std::string_view school(std::size_t run) const;
    const std::string& file(std::size_t run) const { return files_[record(run).file]; }
    int lineNumber(std::size_t run) const { return static_cast<int>(record(run).lineNumber); }
    Reach reach(std::size_t run) const { return record(run).reach; }
    int stage(std::size_t run) const { return record(run).stage; }
    // The recorded HH:MM:SS, empty for a run never started; and the same in seconds.
    std::string_view time(std::size_t run) const;
    int timeSeconds(std::size_t run) const { return record(run).timeSeconds; }
    Ending ending(std::size_t run) const { return record(run).ending; }
    std::vector<std::string> notes(std::size_t run) const;
    // The notes as one text, each after a "; ", appended to `text`.
    void appendNotes(std::size_t run, std::string& text) const;

    // All of a run at one look, for reading run after run.
    struct View
    {
        std::string_view names;
        std::string_view schoolClass;
        std::string_view school;
        std::string_view time;
        Reach reach;
        int stage;
        Ending ending;
        bool noted;
        bool quoteFree; // no '"' in the names, class or school
    };
    View view(std::size_t run) const;

    // Asks for a run's record, or for its texts once the record is at hand, to be brought into
    // the cache ahead of use: runs are read in ranked order, all over the list.
    void prefetchRecord(std::size_t run) const { __builtin_prefetch(&record(run)); }
    void prefetchText(std::size_t run) const { __builtin_prefetch(text(record(run)).data()); }

  private:
    struct Run
    {
        std::uint32_t textBlock = 0; // names, class and school, in text_[textBlock] at textAt
        std::uint32_t textAt = 0;
        std::uint32_t namesSize = 0;
        std::uint32_t classSize = 0;
        std::uint32_t schoolSize = 0;
        std::uint32_t file = 0;
        std::uint32_t lineNumber = 0;
        std::int32_t timeSeconds = 0;
        std::array<char, 8> time{};
        std::uint8_t stage = 0;
        Reach reach = Reach::NeverStarted;
        Ending ending = Ending::NotStarted;
        bool noted = false;
        bool ambiguousBoundary = false;
        bool quoteFree = false;
    };

    // Writes a text into the list at `out`, returning the end of what it wrote.
    using WriteText = char* (*)(std::string_view text, char* out);
    // Keeps the run, its texts written by `write` in at most `room` bytes.
    std::size_t addWith(const ResultEntry& entry, std::uint32_t file, int lineNumber,
                        std::size_t room, WriteText write, bool mayHoldQuote);
    char* textRoom(std::size_t room);

    std::string_view text(const Run& run) const;
    // In the header, as every look at a run goes through it.
    const Run& record(std::size_t run) const
    {
        return records_[run / kRecordBlockSize][run % kRecordBlockSize];
    }

    std::vector<std::string> files_;
    // Records in blocks of a fixed size, so that growing never copies the records kept.
    static constexpr std::size_t kRecordBlockSize = std::size_t{1} << 16;
    std::vector<std::vector<Run>> records_;
    std::size_t size_ = 0;
    // Blocks of texts that are never moved once filled.
    struct TextBlock
    {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t capacity = 0;
    };
    std::vector<TextBlock> text_;
    std::map<std::size_t, std::vector<std::string>> notes_;
};

} // namespace zeltir::standings

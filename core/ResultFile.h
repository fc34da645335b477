#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zeltir {

// Where result files go and how long a writer waits for another writer's lock.
struct ResultFileOptions
{
    std::filesystem::path folder = ".";
    std::chrono::milliseconds lockWait{5000};
    // A planted fault, for tests: the folder takes no locks, as a network share without lock
    // support. On Linux the lock call fails with ENOLCK; on Windows the file is opened with a
    // share mode that lets other writers in.
    bool plantNoLocks = false;
};

// Appends one record (the bytes exactly as given, a whole line with its CR LF) to the file
// `fileName` in the folder, creating the file when it is missing. Every platform gives the same
// guarantees:
// - Only a regular file is written to. A link in the file's place is never followed, whatever
//   it points to; it, or a folder, a pipe, a device or a socket there, fails with code 5,
//   without blocking and without writing anywhere.
// - The file is locked against other writers while the record is written; a writer that keeps
//   the lock longer than `lockWait` fails this one with code 32.
// - No byte already in the file is changed or removed. When the file does not end with CR LF (a
//   writer killed part-way, or a last line typed without its line end), lineBreakBefore() is
//   written first, in the same write, so that the record stands on a line of its own.
// - The record is on the disk when this returns. If any step fails an IoError is thrown and,
//   while the lock is still held, the file is cut back to where this call's write began. On a
//   share without locks it is cut back only while nothing follows this call's own bytes, so a
//   failed write leaves no part of a line where no other writer has appended after it.
void appendRecord(const ResultFileOptions& options, const std::string& fileName,
                  std::string_view record);

// A result file opened and locked exactly as appendRecord opens and locks it, held until this is
// destroyed: what the organisers' check holds while a second process tries the same lock. Throws
// IoError as appendRecord does: another writer holding the lock past `lockWait` gives code 32.
class HeldResultFile
{
  public:
    HeldResultFile(const ResultFileOptions& options, const std::string& fileName);
    ~HeldResultFile();
    HeldResultFile(const HeldResultFile&) = delete;
    HeldResultFile& operator=(const HeldResultFile&) = delete;

    // False where the system said the folder takes no locks: the file is open but other writers
    // are not kept out.
    bool locked() const { return locked_; }

  private:
    std::intptr_t handle_;
    bool locked_ = false;
};

// What goes before a record so that it starts a line, given the last two bytes of the file
// (fewer when the file is shorter): nothing after CR LF or in an empty file, else CR LF.
constexpr std::string_view lineBreakBefore(std::string_view fileEnd)
{
    return fileEnd.empty() || fileEnd.ends_with("\r\n") ? std::string_view() : "\r\n";
}

} // namespace zeltir

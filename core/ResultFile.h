#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace zeltir {

// Where result files go and how long a writer waits for another writer's lock.
struct ResultFileOptions
{
    std::filesystem::path folder = ".";
    std::chrono::milliseconds lockWait{5000};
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
//   while the lock is still held, the file is cut back to where this call's write began.
void appendRecord(const ResultFileOptions& options, const std::string& fileName,
                  std::string_view record);

// What goes before a record so that it starts a line, given the last two bytes of the file
// (fewer when the file is shorter): nothing after CR LF or in an empty file, else CR LF.
constexpr std::string_view lineBreakBefore(std::string_view fileEnd)
{
    return fileEnd.empty() || fileEnd.ends_with("\r\n") ? std::string_view() : "\r\n";
}

} // namespace zeltir

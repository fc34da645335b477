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

// Appends one whole record (the bytes exactly as given) to the file `fileName` in the folder,
// creating the file when it is missing. The record is written with one append while the file
// is locked against other writers, and is on the disk when this returns; if any step fails,
// the file is left as it was and an IoError is thrown. A last line without its line end, left
// by a writer killed part-way, is cut off before the record is appended.
void appendRecord(const ResultFileOptions& options, const std::string& fileName,
                  std::string_view record);

} // namespace zeltir

/*
 * Makes a uniquely named folder under the system temporary folder and deletes its whole tree on
 * destruction. It tries up to 100 random names. fileText reads a file's bytes unchanged.
 */
#include "TempFolder.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace zeltir::testing {

TempFolder::TempFolder()
{
    // The clock is mixed in because some C++ libraries' random device repeats across processes.
    std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ =
            std::filesystem::temp_directory_path() / ("zeltir-test-" + std::to_string(random()));
        // create_directory returns false when the name already exists, so another test's folder is
        // never taken over.
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
    throw std::runtime_error("no fresh temporary folder could be made");
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error_code form keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

std::string fileText(const std::filesystem::path& file)
{
    // Binary mode keeps CR LF as written. A file that cannot be opened yields an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TempFolder::read(const std::string& name) const
{
    return fileText(path_ / name);
}

} // namespace zeltir::testing

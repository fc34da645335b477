#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <string_view>

namespace zeltir::testing {

// An empty folder of the fuzzer's own for the files a check writes, removed at exit.
class FuzzFolder
{
  public:
    FuzzFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zeltir-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Runs `check` on one input of a libFuzzer entry, in a folder kept for the fuzzer's run; a
// broken promise aborts, which the fuzzer reports as a finding.
inline int checkFuzzInput(std::string (*check)(std::string_view, const std::filesystem::path&),
                          const std::uint8_t* data, std::size_t size)
{
    static const FuzzFolder folder;
    const std::string violation = check({reinterpret_cast<const char*>(data), size}, folder.path());
    if (!violation.empty()) {
        std::fprintf(stderr, "violation: %s\n", violation.c_str());
        std::abort();
    }
    return 0;
}

} // namespace zeltir::testing

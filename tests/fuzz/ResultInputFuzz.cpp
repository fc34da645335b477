// libFuzzer entry: any bytes as the registration texts and progress of a run.

#include "ResultInputCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <stdlib.h>

namespace {

// An empty folder of the fuzzer's own for the files the check writes, removed at exit.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzFolder folder;
    const std::string violation = zeltir::testing::resultInputViolation(
        {reinterpret_cast<const char*>(data), size}, folder.path());
    if (!violation.empty()) {
        std::fprintf(stderr, "violation: %s\n", violation.c_str());
        std::abort();
    }
    return 0;
}

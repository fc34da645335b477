#pragma once

#include <filesystem>
#include <string>

namespace zeltir::testing {

// The whole content of a file, or "" when it does not exist.
std::string fileText(const std::filesystem::path& file);

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder
{
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The whole content of a file in the folder, or "" when it does not exist.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  private:
    std::filesystem::path path_;
};

} // namespace zeltir::testing

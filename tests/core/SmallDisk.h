#pragma once

#include <filesystem>
#include <string>

namespace zeltir::testing {

// A tmpfs of 64 KiB, or of the size given in KiB, mounted on a folder, in a mount namespace of
// the test's own so that nothing outside the test process sees it and it goes away with the
// process at the latest.
class SmallDisk
{
  public:
    explicit SmallDisk(std::filesystem::path folder, int kibibytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False where the process may not mount; whyNot() then says why.
    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }

    // Takes every free byte of the disk; true when the disk is then full.
    bool fill();
    // Mounts the disk again read-only, as a folder the user may not write; true when it is.
    bool makeReadOnly();
    void makeRoom();

  private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string whyNot_;
};

} // namespace zeltir::testing

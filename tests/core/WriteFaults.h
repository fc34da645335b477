#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zeltir::testing {

// A fault put in place in a working folder. Destroying it takes away what it set up.
class PlantedFault
{
  public:
    PlantedFault(std::function<void()> mend, std::function<void()> remove = {});
    ~PlantedFault();
    PlantedFault(const PlantedFault&) = delete;
    PlantedFault& operator=(const PlantedFault&) = delete;

    // Mends the folder so that the file can be written; false when the fault lies in the file's
    // name, which no folder can mend.
    bool mend();

  private:
    std::function<void()> mend_;
    std::function<void()> remove_;
};

// One way writing a result file fails: what the report says, and how to cause it.
struct WriteFault
{
    const char* name;
    // The school whose file is written.
    std::string school;
    int code;
    const char* report;
    // Puts the fault in place in the working folder, which holds no result file yet; null where
    // this machine cannot (a full disk needs a process allowed to mount).
    std::function<std::unique_ptr<PlantedFault>(const std::filesystem::path& folder)> plant;
};

// A folder in the file's place, a full disk, an over-long name, the lock held too long, a
// planted link, a pipe, a socket, and a file in the working folder's place.
const std::vector<WriteFault>& writeFaults();

// Every regular file below the folder that holds bytes, with its content; links and special
// files are not followed or opened. A failed write may leave an empty file it created.
std::map<std::filesystem::path, std::string> regularFiles(const std::filesystem::path& folder);

} // namespace zeltir::testing

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeltir::maker {

// What one make writes into the contest folder: the program and the preview folder's pictures.
struct MadeFiles
{
    std::string program;
    std::vector<std::pair<std::string, std::string>> previews; // file name, bytes
};

// Puts the made files into the folder as one outcome: everything is written beside the old
// program and preview folder under temporary names and renamed into place only when all of it is
// ready, so the folder afterwards holds either the old program and preview, byte for byte, or the
// new ones. Throws FileError, naming the file and the system's reason, when it cannot.
void commitMadeFiles(const std::filesystem::path& folder, std::string_view programName,
                     std::string_view previewName, const MadeFiles& files);

} // namespace zeltir::maker

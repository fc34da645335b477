#include "ResultInputs.h"

#include "PathText.h"
#include "PlainFile.h"
#include "ResultLine.h"

#include <algorithm>
#include <set>

namespace zeltir::standings {
namespace {

namespace fs = std::filesystem;

void fileError(ReadResult& result, const fs::path& file, std::string message)
{
    result.problems.push_back({Problem::Kind::Error, textOf(file), 0, std::move(message)});
}

// Every entry named like a result file, whatever it is: what is not a file is reported when it
// is read, not passed over.
std::vector<fs::path> resultFilesIn(const fs::path& folder, ReadResult& result)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(folder, error)) {
        if (schoolOfFileName(item.path())) {
            files.push_back(item.path());
        }
    }
    if (error) {
        fileError(result, folder, "папка не читается: " + error.message());
    } else if (files.empty()) {
        fileError(result, folder, "в папке нет файлов " + ResultFileName("*"));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Reads one file into `bytes`, a buffer kept from file to file: memory the process already has
// costs nothing to fill again, fresh memory a page fault a page.
void readFile(const fs::path& file, ReadResult& result, FileBuffer& bytes, ResultTextReader& reader)
{
    const std::optional<std::string> school = schoolOfFileName(file);
    if (!school) {
        fileError(result, file,
                  "имя не вида " + ResultFileName("<школа>") + ", и школа неизвестна");
        return;
    }
    if (std::string failure = readPlainFile(file, bytes); !failure.empty()) {
        fileError(result, file, std::move(failure));
        return;
    }
    reader.read(bytes.view(), textOf(file), *school, result);
}

} // namespace

ReadResult readInputs(const std::vector<std::string>& inputs)
{
    ReadResult result;
    FileBuffer bytes;
    ResultTextReader reader;
    std::set<fs::path> seen;
    const auto readOnce = [&](const fs::path& file) {
        std::error_code ignored;
        if (seen.insert(fs::weakly_canonical(file, ignored)).second) {
            readFile(file, result, bytes, reader);
        }
    };
    for (const std::string& input : inputs) {
        const fs::path path = pathOf(input);
        std::error_code error;
        if (fs::is_directory(path, error)) {
            for (const fs::path& file : resultFilesIn(path, result)) {
                readOnce(file);
            }
        } else if (path.filename() == kCheckReportFileName) {
            // The organisers' check's report lies beside the result files, so it is often
            // given with them ("*.txt", or all of a folder's files dropped on the program).
            continue;
        } else if (fs::exists(path, error)) {
            readOnce(path);
        } else {
            fileError(result, path, "нет такого файла или папки");
        }
    }
    return result;
}

} // namespace zeltir::standings

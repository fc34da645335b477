#include "Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace zeltir::maker {

namespace fs = std::filesystem;

fs::path pathOf(std::string_view utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string textOf(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::optional<std::string> readWholeFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        return std::nullopt;
    }
    return bytes;
}

void writeWholeFile(const fs::path& path, std::string_view bytes)
{
    fs::path partial = path;
    partial += ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            throw std::runtime_error(textOf(path) + ": не удалось записать файл");
        }
    }
    std::error_code error;
    fs::rename(partial, path, error);
    if (error) {
        fs::remove(partial, error);
        throw std::runtime_error(textOf(path) +
                                 ": не удалось записать файл (он занят другой программой?)");
    }
}

} // namespace zeltir::maker

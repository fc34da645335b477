#include "MadeFiles.h"

#include "Files.h"

namespace zeltir::maker {

namespace fs = std::filesystem;

namespace {

// The names the new and the old preview folder and the new program have while a make is put in
// place; one left by a make that was killed is the maker's own, and goes.
struct Staging
{
    fs::path newPreview;
    fs::path oldPreview;
    fs::path newProgram;
};

Staging stagingIn(const fs::path& folder, std::string_view programName,
                  std::string_view previewName)
{
    const std::string preview(previewName);
    return {folder / pathOf("." + preview + ".new"), folder / pathOf("." + preview + ".old"),
            folder / pathOf("." + std::string(programName) + ".new")};
}

void removeAll(const fs::path& path)
{
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void check(const fs::path& path, std::error_code error)
{
    if (error) {
        throw FileError(path, error);
    }
}

// Writes the file under its temporary name; a failure names the file the organiser will see.
void writeAs(const fs::path& staged, const fs::path& final, std::string_view bytes)
{
    try {
        writeWholeFile(staged, bytes);
    } catch (const FileError& failure) {
        throw FileError(final, failure.code());
    }
}

void writeNewFiles(const Staging& staging, const fs::path& preview, const fs::path& program,
                   const MadeFiles& files)
{
    std::error_code error;
    fs::create_directory(staging.newPreview, error);
    check(preview, error);
    for (const auto& [name, bytes] : files.previews) {
        writeAs(staging.newPreview / pathOf(name), preview / pathOf(name), bytes);
    }
    writeAs(staging.newProgram, program, files.program);
    fs::permissions(staging.newProgram,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
}

// Windows calls a folder in the way a denied access, and so a program it will not replace because
// it is running (or open): the folder took the new files, so the old program is what is held.
std::error_code whyNotReplaced(const fs::path& program, std::error_code error)
{
    std::error_code ignored;
    if (fs::is_directory(program, ignored)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (fs::is_regular_file(program, ignored) &&
        (error == std::errc::permission_denied || error == std::errc::device_or_resource_busy)) {
        return std::make_error_code(std::errc::text_file_busy);
    }
    return error;
}

} // namespace

void commitMadeFiles(const fs::path& folder, std::string_view programName,
                     std::string_view previewName, const MadeFiles& files)
{
    const Staging staging = stagingIn(folder, programName, previewName);
    const fs::path preview = folder / pathOf(previewName);
    const fs::path program = folder / pathOf(programName);
    const auto removeStaging = [&staging] {
        removeAll(staging.newPreview);
        removeAll(staging.newProgram);
    };
    removeStaging();
    removeAll(staging.oldPreview);
    std::error_code error;
    try {
        writeNewFiles(staging, preview, program, files);
        const bool hadPreview = fs::exists(fs::symlink_status(preview, error));
        if (hadPreview) {
            fs::rename(preview, staging.oldPreview, error);
            check(preview, error);
        }
        // From here a failure puts the old preview folder back.
        try {
            fs::rename(staging.newPreview, preview, error);
            check(preview, error);
            fs::rename(staging.newProgram, program, error);
            if (error) {
                std::error_code ignored;
                fs::rename(preview, staging.newPreview, ignored);
                throw FileError(program, whyNotReplaced(program, error));
            }
        } catch (const FileError&) {
            if (hadPreview) {
                fs::rename(staging.oldPreview, preview, error);
            }
            throw;
        }
    } catch (const FileError&) {
        removeStaging();
        throw;
    }
    removeAll(staging.oldPreview);
}

} // namespace zeltir::maker

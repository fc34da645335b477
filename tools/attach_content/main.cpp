// Attaches a contest content file, as answer_table writes it, to programs the build has linked,
// replacing what they carried: run after each link and after each stripping install.

#include "ContentPack.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace {

std::optional<std::string> readFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool fail(const char* what, const char* path)
{
    std::fprintf(stderr, "attach_content: %s %s\n", what, path);
    return false;
}

bool attachTo(const char* programPath, const zeltir::ContentView& content)
{
    const std::optional<std::string> program = readFile(programPath);
    if (!program) {
        return fail("cannot read", programPath);
    }
    const std::string attached = zeltir::attachContent(*program, content);
    // Written in place, so the program keeps its permissions.
    std::ofstream file(programPath, std::ios::binary | std::ios::trunc);
    file.write(attached.data(), static_cast<std::streamsize>(attached.size()));
    return file.flush() ? true : fail("cannot write", programPath);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: attach_content CONTENT_FILE PROGRAM...\n");
        return 2;
    }
    const std::optional<std::string> packed = readFile(argv[1]);
    if (!packed) {
        fail("cannot read", argv[1]);
        return 1;
    }
    const auto content = zeltir::readContent(*packed);
    if (!std::holds_alternative<zeltir::ContentView>(content)) {
        fail("holds no usable content:", argv[1]);
        return 1;
    }
    bool attached = true;
    for (int i = 2; i < argc; ++i) {
        attached = attachTo(argv[i], std::get<zeltir::ContentView>(content)) && attached;
    }
    return attached ? 0 : 1;
}

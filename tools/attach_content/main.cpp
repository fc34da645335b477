// Attaches a contest content file, as answer_table writes it, to programs the build has linked,
// replacing what they carried; or, with --carry, the contest program to the maker. Run after each
// link and after each stripping install.

#include "CarriedProgram.h"
#include "ContentPack.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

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

// Rewrites the program as the change makes it.
template <class Change> bool rewrite(const char* programPath, Change change)
{
    const std::optional<std::string> program = readFile(programPath);
    if (!program) {
        return fail("cannot read", programPath);
    }
    const std::string changed = change(*program);
    // Written in place, so the program keeps its permissions.
    std::ofstream file(programPath, std::ios::binary | std::ios::trunc);
    file.write(changed.data(), static_cast<std::streamsize>(changed.size()));
    return file.flush() ? true : fail("cannot write", programPath);
}

int carry(const char* programPath, const char* makerPath)
{
    const std::optional<std::string> program = readFile(programPath);
    if (!program) {
        fail("cannot read", programPath);
        return 1;
    }
    return rewrite(makerPath,
                   [&](const std::string& maker) { return zeltir::carryProgram(maker, *program); })
               ? 0
               : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--carry") {
        return carry(argv[2], argv[3]);
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: attach_content CONTENT_FILE PROGRAM...\n"
                             "       attach_content --carry CONTEST_PROGRAM MAKER\n");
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
        attached = rewrite(argv[i],
                           [&](const std::string& program) {
                               return zeltir::attachContent(program,
                                                            std::get<zeltir::ContentView>(content));
                           }) &&
                   attached;
    }
    return attached ? 0 : 1;
}

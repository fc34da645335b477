// Fails when any given file holds the master code or an answer of four or more characters, in
// UTF-8 or in Windows-1251: what a participant would find by running `strings` on the program.
// The salt, the cost and the Argon2id digests the program holds are no secrets: they only let a
// guesser try texts at the derivation's cost, which bench/README.md weighs.
// Usage: secret_scan FILE...

#include "ContestAnswers.h"
#include "Windows1251.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kShortestSecret = 4;

std::size_t characterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
    }));
}

struct Secret
{
    std::string what;
    std::string bytes;
};

std::vector<Secret> secrets()
{
    std::vector<Secret> list;
    const auto add = [&list](const std::string& what, std::string_view text) {
        list.push_back({what + " (UTF-8)", std::string(text)});
        const std::string cp1251 = zeltir::toWindows1251(text);
        if (cp1251 != text) {
            list.push_back({what + " (Windows-1251)", cp1251});
        }
    };
    add("the master code", zeltir::testing::kMasterCode);
    for (std::size_t i = 0; i < zeltir::testing::kStageAnswers.size(); ++i) {
        const std::string_view answer = zeltir::testing::kStageAnswers[i];
        if (characterCount(answer) >= kShortestSecret) {
            add("the answer of stage " + std::to_string(i + 1), answer);
        }
    }
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: secret_scan FILE...\n");
        return 2;
    }
    const std::vector<Secret> list = secrets();
    int found = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
        if (!file.good() && !file.eof()) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        if (content.empty()) {
            std::fprintf(stderr, "%s is empty or missing\n", argv[i]);
            return 2;
        }
        for (const Secret& secret : list) {
            if (content.find(secret.bytes) != std::string::npos) {
                std::printf("%s holds %s\n", argv[i], secret.what.c_str());
                ++found;
            }
        }
        std::printf("%s: %zu secrets looked for\n", argv[i], list.size());
    }
    return found == 0 ? 0 : 1;
}

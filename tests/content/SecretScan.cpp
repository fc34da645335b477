// Fails when any given file holds the master code or an answer of four or more characters, in
// UTF-8, Windows-1251 or UTF-16: what a participant would find by running `strings` on the
// program. The secrets are this contest's, or with --answers those of an organiser's answers.txt
// (a program zeltir-maker made). A file named after --added is a program the maker made, and only
// what the maker added to the program's code is scanned: its content, up to the file's end. The
// code is the same for every contest, so an ordinary word that stands in it tells nothing.
// The salt, the cost and the Argon2id digests the program holds are no secrets: they only let a
// guesser try texts at the derivation's cost, which bench/README.md weighs.
// Usage: secret_scan [--answers ANSWERS_TXT] [--added] FILE...

#include "AnswersFile.h"
#include "ContentTrailer.h"
#include "ContestAnswers.h"
#include "SecretText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string fileContent(const char* name)
{
    std::ifstream file(name, std::ios::binary);
    std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if ((!file.good() && !file.eof()) || content.empty()) {
        std::fprintf(stderr, "cannot read %s, or it is empty\n", name);
        std::exit(2);
    }
    return content;
}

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

struct Answers
{
    std::string masterCode;
    std::vector<std::string> stages;
};

Answers contestAnswers()
{
    return {std::string(zeltir::testing::kMasterCode),
            {zeltir::testing::kStageAnswers.begin(), zeltir::testing::kStageAnswers.end()}};
}

Answers organiserAnswers(const char* file)
{
    zeltir::maker::Report report;
    const auto read = zeltir::maker::readAnswers(fileContent(file), report);
    if (!report.problems.empty()) {
        std::fprintf(stderr, "%s is not a complete answers file\n", file);
        std::exit(2);
    }
    Answers answers{read.masterCode->text, {}};
    for (const auto& stage : read.stages) {
        answers.stages.push_back(stage->text);
    }
    return answers;
}

std::vector<Secret> secrets(const Answers& answers)
{
    std::vector<Secret> list;
    const auto add = [&list](const std::string& what, std::string_view text) {
        for (std::string& bytes : zeltir::maker::encodingsOf(text)) {
            list.push_back({what + " (as " + std::to_string(bytes.size()) + " bytes)", bytes});
        }
    };
    add("the master code", answers.masterCode);
    for (std::size_t i = 0; i < answers.stages.size(); ++i) {
        const std::string_view answer = answers.stages[i];
        if (characterCount(answer) >= zeltir::maker::kShortestSecret) {
            add("the answer of stage " + std::to_string(i + 1), answer);
        }
    }
    return list;
}

} // namespace

// The content after the program's code, trailer included; the whole file when it carries none.
std::string addedToCode(const std::string& program)
{
    if (program.size() < zeltir::kContentTrailerSize) {
        return program;
    }
    const std::size_t before = program.size() - zeltir::kContentTrailerSize;
    const auto length = zeltir::contentLengthBefore(program.substr(before), before);
    const auto* size = std::get_if<std::uint64_t>(&length);
    return size != nullptr ? program.substr(before - static_cast<std::size_t>(*size)) : program;
}

int main(int argc, char** argv)
{
    const bool organisers = argc > 2 && std::string_view(argv[1]) == "--answers";
    const int first = organisers ? 3 : 1;
    if (argc <= first) {
        std::fprintf(stderr, "usage: secret_scan [--answers ANSWERS_TXT] [--added] FILE...\n");
        return 2;
    }
    const std::vector<Secret> list =
        secrets(organisers ? organiserAnswers(argv[2]) : contestAnswers());
    int found = 0;
    bool added = false;
    for (int i = first; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--added") {
            added = true;
            continue;
        }
        const std::string whole = fileContent(argv[i]);
        const std::string content = added ? addedToCode(whole) : whole;
        added = false;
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

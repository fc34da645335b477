#include "MakeContest.h"

#include "AnswerChecks.h"
#include "AnswerForms.h"
#include "AnswersFile.h"
#include "ContentPack.h"
#include "ContestPictures.h"
#include "Derivations.h"
#include "Files.h"
#include "PictureCodec.h"
#include "PictureFit.h"
#include "SecretText.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace zeltir::maker {
namespace {

namespace fs = std::filesystem;

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

// The picture files the folder holds, one for each slot where there is one.
std::array<std::optional<fs::path>, kContestPictureCount> findPictures(const fs::path& folder,
                                                                       Report& report)
{
    std::array<std::optional<fs::path>, kContestPictureCount> found;
    std::vector<fs::path> entries;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        entries.push_back(entry.path());
    }
    // In name order, so a second picture for one name is always the same one.
    std::sort(entries.begin(), entries.end());
    const auto& slots = pictureSlots();
    for (const fs::path& entry : entries) {
        const std::string stem = lowerCase(textOf(entry.stem()));
        const std::string extension = lowerCase(textOf(entry.extension()));
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [&](const PictureSlot& s) { return s.name == stem; });
        if (slot == slots.end() || fs::is_directory(entry, error)) {
            continue;
        }
        const std::string name = textOf(entry.filename());
        if (std::find(kPictureExtensions.begin(), kPictureExtensions.end(), extension) ==
            kPictureExtensions.end()) {
            report.problems.push_back(
                {name, 0, "картинка должна быть файлом .jpg, .jpeg, .png или .bmp"});
            continue;
        }
        std::optional<fs::path>& place = found[static_cast<std::size_t>(slot - slots.begin())];
        if (place) {
            report.problems.push_back({name, 0,
                                       "вторая картинка для " + std::string(slot->name) +
                                           " (первая: " + textOf(place->filename()) +
                                           "); оставьте одну"});
            continue;
        }
        place = entry;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!found[i]) {
            report.problems.push_back(
                {std::string(slots[i].name), 0,
                 "нет картинки (файла " + std::string(slots[i].name) + ".jpg, .png или .bmp)"});
        }
    }
    return found;
}

struct SourcePicture
{
    std::string fileName;
    FittedPicture fitted;
};

std::array<std::optional<SourcePicture>, kContestPictureCount>
readPictures(const std::array<std::optional<fs::path>, kContestPictureCount>& files, Report& report)
{
    std::array<std::optional<SourcePicture>, kContestPictureCount> pictures;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i]) {
            continue;
        }
        const std::string name = textOf(files[i]->filename());
        const std::optional<std::string> bytes = readWholeFile(*files[i]);
        if (!bytes) {
            report.problems.push_back({name, 0, "файл не читается"});
            continue;
        }
        // Fitted as soon as it is read, so that only one picture at its own size is ever held.
        try {
            const windowset::PictureFile& file = pictureSlots()[i].file;
            pictures[i] = SourcePicture{name, fitPicture(pictures::decodePicture(*bytes),
                                                         pictures::storedOrientation(*bytes),
                                                         {file.width, file.height})};
        } catch (const pictures::PictureError& error) {
            report.problems.push_back({name, 0, error.what()});
        }
    }
    return pictures;
}

// The contest program's own texts: its file with an empty content in place of the old one.
std::optional<std::string> programTexts(std::string_view contestProgram, Report& report)
{
    try {
        return attachContent(contestProgram, ContestContent{});
    } catch (const std::invalid_argument&) {
        report.problems.push_back(
            {std::string(contestProgramName()), 0,
             "программа конкурса рядом с zeltir-maker повреждена: возьмите её заново"});
        return std::nullopt;
    }
}

std::string fitNote(const FittedPicture& fitted, const windowset::PictureFile& file)
{
    return describeFit(fitted) + "; посмотрите её в " + std::string(kPreviewFolderName) + "/" +
           std::string(file.name);
}

// The program's own texts were checked before; what is new in it are the pictures and the
// digests, whose bytes could hold a secret by chance.
void checkNothingReadable(const OrganiserAnswers& answers, const ContestContent& content,
                          Report& report)
{
    std::string digests;
    for (const AnswerDigest& digest : content.answers.stageDigests) {
        digests.append(digest.begin(), digest.end());
    }
    digests.append(content.answers.masterCodeDigest.begin(),
                   content.answers.masterCodeDigest.end());
    const auto check = [&](const AnswerLine& entry, const std::string& what) {
        if (codePoints(entry.text).value_or(std::u32string()).size() < kShortestSecret) {
            return;
        }
        for (std::size_t i = 0; i < content.pictures.size(); ++i) {
            if (holdsText(content.pictures[i], entry.text)) {
                report.problems.push_back({std::string(kAnswersFileName), entry.line,
                                           what + " случайно оказался в байтах картинки " +
                                               std::string(pictureSlots()[i].name) +
                                               ": измените картинку или ответ"});
            }
        }
        if (holdsText(digests, entry.text)) {
            report.problems.push_back({std::string(kAnswersFileName), entry.line,
                                       what + " случайно оказался в байтах защиты ответов: "
                                              "запустите ещё раз"});
        }
    };
    for (std::size_t i = 0; i < answers.stages.size(); ++i) {
        check(*answers.stages[i], "ответ этапа " + std::to_string(i + 1));
    }
    check(*answers.masterCode, "мастер-код");
}

} // namespace

Report makeContest(const fs::path& folder, std::string_view contestProgram, DerivationCost cost)
{
    Report report;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        report.problems.push_back({textOf(folder), 0, "нет такой папки"});
        return report;
    }
    OrganiserAnswers answers;
    if (const std::optional<std::string> file = readWholeFile(folder / pathOf(kAnswersFileName))) {
        answers = readAnswers(*file, report);
    } else {
        report.problems.push_back(
            {std::string(kAnswersFileName), 0, "нет файла ответов или он не читается"});
    }
    const std::optional<std::string> texts = programTexts(contestProgram, report);
    checkAnswers(answers, texts.value_or(std::string()), report);
    const auto pictures = readPictures(findPictures(folder, report), report);
    if (!report.problems.empty()) {
        return report;
    }

    ContestContent content;
    std::vector<std::pair<std::string, std::string>> previews;
    const auto& slots = pictureSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const windowset::PictureFile& file = slots[i].file;
        const FittedPicture& fitted = pictures[i]->fitted;
        if (!describeFit(fitted).empty()) {
            report.notes.push_back({pictures[i]->fileName, 0, fitNote(fitted, file)});
        }
        content.pictures[i] = encodeForProgram(fitted.image, file.format);
        previews.emplace_back(std::string(file.name), content.pictures[i]);
    }
    std::array<std::string, kStageCount> stageAnswers;
    for (std::size_t i = 0; i < stageAnswers.size(); ++i) {
        stageAnswers[i] = answers.stages[i]->text;
    }
    try {
        content.answers = deriveAnswerTable(stageAnswers, answers.masterCode->text, cost);
    } catch (const std::runtime_error& failure) {
        report.problems.push_back(
            {textOf(folder), 0, std::string("ответы не удалось защитить: ") + failure.what()});
        return report;
    }
    checkNothingReadable(answers, content, report);
    if (!report.problems.empty()) {
        return report;
    }
    const std::string program = attachContent(contestProgram, content);

    try {
        const fs::path previewFolder = folder / pathOf(kPreviewFolderName);
        fs::create_directories(previewFolder, error);
        for (const auto& [name, bytes] : previews) {
            writeWholeFile(previewFolder / pathOf(name), bytes);
        }
        const fs::path made = folder / pathOf(contestProgramName());
        writeWholeFile(made, program);
        fs::permissions(made,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec,
                        error);
    } catch (const std::runtime_error& failure) {
        report.problems.push_back({textOf(folder), 0, failure.what()});
    }
    return report;
}

} // namespace zeltir::maker

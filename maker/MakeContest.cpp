/*
 * Makes the contest program from an organiser's folder and reports what stops it. First the folder
 * is checked, answers.txt is read and checked, the embedded contest program is tried, and the
 * pictures are found and fitted. All of these run before the first return, so one run lists every
 * problem of that kind. Then every program encoding of each long enough answer and of the master
 * code is gathered as secrets. Each picture is encoded without them, the answer table is derived,
 * and the added bytes are searched once more. Finally the program and the preview pictures are
 * committed together. Notes on fitted pictures reach the report only after that commit.
 */
#include "MakeContest.h"

#include "AnswerChecks.h"
#include "AnswerForms.h"
#include "AnswersFile.h"
#include "ContentPack.h"
#include "ContestPictures.h"
#include "Files.h"
#include "FreshSalt.h"
#include "LetterCase.h"
#include "MadeFiles.h"
#include "PictureCodec.h"
#include "PictureFit.h"
#include "ProgramNames.h"
#include "SecretText.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace zeltir::maker {
namespace {

namespace fs = std::filesystem;

// The picture files the folder holds, one for each slot where there is one.
std::array<std::optional<fs::path>, kContestPictureCount> findPictures(const fs::path& folder,
                                                                       Report& report)
{
    std::array<std::optional<fs::path>, kContestPictureCount> found;
    std::vector<fs::path> entries;
    std::error_code error;
    // With an error code, an unreadable folder yields no entries, so every slot is then reported
    // as missing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        entries.push_back(entry.path());
    }
    // In name order, so a second picture for one name is always the same one.
    std::sort(entries.begin(), entries.end());
    const auto& slots = pictureSlots();
    for (const fs::path& entry : entries) {
        // Only the last extension is cut off and both parts are lowercased. "Stage01.JPG" fills
        // slot "stage01", while "title.old.png" has stem "title.old" and is ignored.
        const std::string stem = asciiLowerCase(textOf(entry.stem()));
        const std::string extension = asciiLowerCase(textOf(entry.extension()));
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [&](const PictureSlot& s) { return s.name == stem; });
        // Files whose stem names no slot are passed over silently, and so is a folder named like a
        // slot.
        if (slot == slots.end() || fs::is_directory(entry, error)) {
            continue;
        }
        const std::string name = textOf(entry.filename());
        // A slot's name with another extension, such as "title.gif" or a bare "title", is a
        // problem. That slot then stays empty and is also reported as missing below.
        if (std::find(kPictureExtensions.begin(), kPictureExtensions.end(), extension) ==
            kPictureExtensions.end()) {
            report.problems.push_back(
                {name, 0, "картинка должна быть файлом .jpg, .jpeg, .png или .bmp"});
            continue;
        }
        std::optional<fs::path>& place = found[static_cast<std::size_t>(slot - slots.begin())];
        // Because entries are sorted, "title.jpg" is kept and "title.png" is the one reported.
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
        // Missing slots stay empty here; findPictures has already reported them.
        if (!files[i]) {
            continue;
        }
        const std::string name = textOf(files[i]->filename());
        try {
            const windowset::PictureFile& file = pictureSlots()[i].file;
            // Each picture is fitted to the width and height of the file that the program carries
            // for its slot.
            pictures[i] = SourcePicture{name, fitPictureFile(*files[i], {file.width, file.height})};
        } catch (const FileError& error) {
            report.problems.push_back({name, 0, std::string("файл не читается: ") + error.what()});
        } catch (const pictures::PictureError& error) {
            report.problems.push_back({name, 0, error.what()});
        }
    }
    return pictures;
}

// Whether the contest program's old content can be told from its code, which a new one replaces.
void checkContestProgram(std::string_view contestProgram, Report& report)
{
    // The result is thrown away: only whether attachContent throws invalid_argument matters. This
    // way a damaged program is reported before the pictures are encoded and the answers derived.
    try {
        attachContent(contestProgram, ContestContent{});
    } catch (const std::invalid_argument&) {
        report.problems.push_back({std::string(contestProgramName()), 0,
                                   "программа конкурса внутри " + std::string(makerProgramName()) +
                                       " повреждена: возьмите " + std::string(makerProgramName()) +
                                       " заново"});
    }
}

std::string fitNote(const FittedPicture& fitted, const windowset::PictureFile& file)
{
    // The path uses the program's file name for the picture, which is the name it has in the
    // preview folder, not the organiser's file name.
    return describeFit(fitted) + "; посмотрите её в " + std::string(kPreviewFolderName) + "/" +
           std::string(file.name);
}

// Everything the maker adds to the program's code is the content, and the previews are its
// pictures: none of it may hold an answer or the master code in a program's encodings. The code
// before it is the same for every contest, so a word that happens to stand there tells nothing.
void checkNothingReadable(const OrganiserAnswers& answers, const ContestContent& content,
                          Report& report)
{
    // Attaching to an empty program gives only the added bytes, so the code shared by every
    // contest is not searched.
    const std::string added = attachContent({}, content);
    const auto check = [&](const AnswerLine& entry, const std::string& what) {
        // Texts shorter than kShortestSecret are never looked for, just as they are not added as
        // secrets when the pictures are encoded.
        if (codePoints(entry.text).value_or(std::u32string()).size() < kShortestSecret ||
            !holdsText(added, entry.text)) {
            return;
        }
        // A hit inside a picture is named by its slot. Only a hit outside every picture is put
        // down to the answer table, with a request to run again.
        for (std::size_t i = 0; i < content.pictures.size(); ++i) {
            if (holdsText(content.pictures[i], entry.text)) {
                report.problems.push_back({std::string(kAnswersFileName), entry.line,
                                           what + " случайно оказался в байтах картинки " +
                                               std::string(pictureSlots()[i].name) +
                                               ": измените картинку или ответ"});
                return;
            }
        }
        report.problems.push_back({std::string(kAnswersFileName), entry.line,
                                   what + " случайно оказался в байтах защиты ответов: "
                                          "запустите ещё раз"});
    };
    for (std::size_t i = 0; i < answers.stages.size(); ++i) {
        // Every stage and the master code are present here: makeContest calls this only with no
        // problems reported, and readAnswers adds a problem for any key it lacks, directly or
        // through a line it could not read.
        check(*answers.stages[i], "ответ этапа " + std::to_string(i + 1));
    }
    check(*answers.masterCode, "мастер-код");
}

// Why a folder with no answers.txt is no contest folder at all, when it is not, said once rather
// than as every file it lacks: the contest is in a folder inside it (as unzipping leaves it), or
// the folder holds neither answers nor pictures.
std::optional<std::string> notAContest(const fs::path& folder)
{
    std::vector<std::string> inside;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        // Only subfolders that hold a regular file named answers.txt are counted.
        if (entry.is_directory(error) &&
            fs::is_regular_file(entry.path() / pathOf(kAnswersFileName), error)) {
            inside.push_back("«" + textOf(entry.path().filename()) + "»");
        }
    }
    // Sorted, so the list of folders reads the same on every run.
    std::sort(inside.begin(), inside.end());
    if (inside.size() == 1) {
        return "здесь нет " + std::string(kAnswersFileName) + ", он лежит во вложенной папке " +
               inside.front() + ": сделайте программу из неё";
    }
    if (inside.size() > 1) {
        std::string names;
        for (const std::string& name : inside) {
            names += (names.empty() ? "" : ", ") + name;
        }
        return "здесь нет " + std::string(kAnswersFileName) + ", он лежит во вложенных папках " +
               names + ": сделайте программу из одной из них";
    }
    // Pictures are looked for in a scratch report, so their per-slot problems are dropped; all
    // that counts is whether any slot matched.
    Report pictures;
    const auto found = findPictures(folder, pictures);
    if (std::none_of(found.begin(), found.end(),
                     [](const auto& file) { return file.has_value(); })) {
        return "это не папка конкурса: в ней нет ни " + std::string(kAnswersFileName) +
               ", ни картинок title, stage01 … stage20 и finish";
    }
    // A folder with pictures but no answers.txt goes on to makeContest, where reading answers.txt
    // fails and that failure is the problem reported.
    return std::nullopt;
}

} // namespace

Report makeContest(const fs::path& folder, std::string_view contestProgram, DerivationCost cost,
                   const AnswerSources& sources)
{
    Report report;
    std::error_code error;
    // A file given in place of the folder is told apart from a path that does not exist.
    if (fs::is_regular_file(folder, error)) {
        report.problems.push_back(
            {textOf(folder), 0, "это файл, а не папка: укажите папку конкурса, а не файл"});
        return report;
    }
    if (!fs::is_directory(folder, error)) {
        report.problems.push_back({textOf(folder), 0, "нет такой папки"});
        return report;
    }
    if (!fs::exists(folder / pathOf(kAnswersFileName), error)) {
        if (std::optional<std::string> why = notAContest(folder)) {
            report.problems.push_back({textOf(folder), 0, std::move(*why)});
            return report;
        }
    }
    OrganiserAnswers answers;
    try {
        // readAnswers only adds problems; a FileError comes only from reading the file itself.
        answers = readAnswers(readWholeFile(folder / pathOf(kAnswersFileName)), report);
        checkAnswers(answers, report);
    } catch (const FileError& failure) {
        report.problems.push_back({std::string(kAnswersFileName), 0,
                                   std::string("файл ответов не читается: ") + failure.what()});
    }
    // This runs even when the answers had problems, so the program's and the pictures' problems
    // appear in the same report.
    checkContestProgram(contestProgram, report);
    const auto pictures = readPictures(findPictures(folder, report), report);
    // Past this return every stage, the master code and every picture exist, and the lines below
    // use those optionals without checking.
    if (!report.problems.empty()) {
        return report;
    }

    // Every byte string an answer or the master code takes in a program, for the pictures to be
    // written without.
    std::vector<std::string> secrets;
    const auto addSecret = [&secrets](const std::string& text) {
        if (codePoints(text).value_or(std::u32string()).size() >= kShortestSecret) {
            const std::vector<std::string> encoded = encodingsOf(text);
            secrets.insert(secrets.end(), encoded.begin(), encoded.end());
        }
    };
    for (const auto& answer : answers.stages) {
        addSecret(answer->text);
    }
    addSecret(answers.masterCode->text);

    ContestContent content;
    MadeFiles made;
    std::vector<Finding> notes;
    const auto& slots = pictureSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const windowset::PictureFile& file = slots[i].file;
        const FittedPicture& fitted = pictures[i]->fitted;
        // An empty description means the picture was used unchanged, so it gets no note.
        if (!describeFit(fitted).empty()) {
            notes.push_back({pictures[i]->fileName, 0, fitNote(fitted, file)});
        }
        // The preview file holds the very bytes the program carries.
        content.pictures[i] = encodeForProgram(fitted.image, file.format, secrets);
        made.previews.emplace_back(std::string(file.name), content.pictures[i]);
    }
    std::array<std::string_view, kStageCount> stageAnswers;
    for (std::size_t i = 0; i < stageAnswers.size(); ++i) {
        stageAnswers[i] = answers.stages[i]->text;
    }
    try {
        // Any runtime_error from starting or running the derivation becomes one problem about the
        // folder, and nothing is written.
        startAnswerDerivation();
        content.answers = deriveAnswerTable(stageAnswers, answers.masterCode->text, sources.salt(),
                                            cost, sources.derive);
    } catch (const std::runtime_error& failure) {
        report.problems.push_back(
            {textOf(folder), 0, std::string("ответы не удалось защитить: ") + failure.what()});
        return report;
    }
    // This search comes only after the derivation, because the answer table is part of the added
    // bytes.
    checkNothingReadable(answers, content, report);
    if (!report.problems.empty()) {
        return report;
    }
    // checkContestProgram has already tried this attachment with empty content.
    made.program = attachContent(contestProgram, content);
    try {
        // The program and the previews are put in place together or not at all. A failure names
        // the file that could not be written.
        commitMadeFiles(folder, contestProgramName(), kPreviewFolderName, made);
    } catch (const FileError& failure) {
        report.problems.push_back(
            {failure.file(), 0, std::string("не удалось записать: ") + failure.what()});
        return report;
    }
    // The notes point into preview/, which is there only now.
    report.notes = std::move(notes);
    // On success the report holds no problems and possibly notes on fitted pictures.
    return report;
}

} // namespace zeltir::maker

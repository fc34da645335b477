// A contest folder made into a program: every problem at once and nothing written while any
// remains; otherwise the program, with the folder's pictures fitted and its answers derived, and
// the fitted pictures in preview/.
#include "MakeContest.h"

#include "AnswerDerivation.h"
#include "ContentPack.h"
#include "ContestFolder.h"
#include "ContestPictures.h"
#include "Files.h"
#include "MakerRun.h"
#include "PictureCodec.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using zeltir::maker::Report;
using zeltir::testing::kFixtureAnswers;
using zeltir::testing::kFixtureMasterCode;
using zeltir::testing::TempFolder;

// The least cost Argon2id takes, so that the tests derive quickly; the program checks answers at
// whatever cost its content says.
constexpr zeltir::DerivationCost kQuickCost{8, 1};

const std::string kProgramCode = "the program's code, and its texts: Выход";

std::vector<std::string> problemsOf(const Report& report)
{
    std::vector<std::string> lines;
    for (const auto& finding : report.problems) {
        lines.push_back(describe(finding));
    }
    return lines;
}

bool nothingWritten(const fs::path& folder)
{
    return !fs::exists(folder / zeltir::maker::contestProgramName()) &&
           !fs::exists(folder / "preview");
}

TEST(MakeContest, EveryProblemOfTheFolderIsReportedAndNothingWritten)
{
    TempFolder temp;
    const fs::path folder = temp.path();
    zeltir::testing::writeFixtureFolder(folder);
    // A second stage-5 picture, a damaged one, an unknown format, a missing one, a bad line.
    zeltir::testing::writeFile(folder / "STAGE05.png", "not a picture at all");
    zeltir::testing::writeFile(folder / "stage06.bmp", "BM and nothing more");
    fs::rename(folder / "stage07.bmp", folder / "stage07.gif");
    fs::remove(folder / "finish.bmp");
    zeltir::testing::writeFile(folder / "answers.txt",
                               zeltir::testing::fixtureAnswersFile() + "лишняя строка\n");
    const Report report = zeltir::maker::makeContest(folder, kProgramCode, kQuickCost);
    const std::vector<std::string> expected = {
        "answers.txt:24: строка должна быть вида «N: ответ» или «мастер-код: код»",
        "stage05.bmp: вторая картинка для stage05 (первая: STAGE05.png); оставьте одну",
        "stage07.gif: картинка должна быть файлом .jpg, .jpeg, .png или .bmp",
        "stage07: нет картинки (файла stage07.jpg, .png или .bmp)",
        "finish: нет картинки (файла finish.jpg, .png или .bmp)",
        "STAGE05.png: это не картинка JPEG, PNG или BMP",
        "stage06.bmp: файл BMP повреждён или обрезан",
    };
    EXPECT_EQ(problemsOf(report), expected);
    EXPECT_TRUE(nothingWritten(folder));
}

TEST(MakeContest, MissingAnswersFileOrFolderIsReported)
{
    TempFolder temp;
    zeltir::testing::writeFixtureFolder(temp.path());
    fs::remove(temp.path() / "answers.txt");
    EXPECT_EQ(problemsOf(zeltir::maker::makeContest(temp.path(), kProgramCode, kQuickCost)),
              std::vector<std::string>{"answers.txt: нет файла ответов или он не читается"});
    const fs::path none = temp.path() / zeltir::maker::pathOf("нет");
    EXPECT_EQ(problemsOf(zeltir::maker::makeContest(none, kProgramCode, kQuickCost)),
              std::vector<std::string>{zeltir::maker::textOf(none) + ": нет такой папки"});
    EXPECT_TRUE(nothingWritten(temp.path()));
}

struct MadeContest
{
    std::string program;
    Report report;

    // Its pictures are views into the program.
    zeltir::ContentView content() const
    {
        const auto read = zeltir::readContent(program);
        EXPECT_TRUE(std::holds_alternative<zeltir::ContentView>(read));
        return std::holds_alternative<zeltir::ContentView>(read)
                   ? std::get<zeltir::ContentView>(read)
                   : zeltir::ContentView{};
    }
};

MadeContest make(const fs::path& folder, std::string_view code = kProgramCode)
{
    MadeContest made;
    made.report = zeltir::maker::makeContest(folder, code, kQuickCost);
    EXPECT_TRUE(made.report.problems.empty());
    made.program = zeltir::testing::fileText(folder / zeltir::maker::contestProgramName());
    return made;
}

TEST(MakeContest, FolderBecomesTheProgramWithItsPicturesAndAnswers)
{
    TempFolder temp;
    zeltir::testing::writeFixtureFolder(temp.path());
    const MadeContest made = make(temp.path());
    EXPECT_TRUE(made.program.starts_with(kProgramCode));
    const zeltir::ContentView content = made.content();

    const auto& slots = zeltir::maker::pictureSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const zeltir::windowset::PictureFile& file = slots[i].file;
        SCOPED_TRACE(std::string(file.name));
        const std::string_view picture = content.pictures[i];
        EXPECT_EQ(picture.substr(0, 2),
                  file.format == zeltir::windowset::PictureFormat::Bitmap24 ? "BM" : "\xff\xd8");
        const zeltir::pictures::Image image = zeltir::pictures::decodePicture(picture);
        EXPECT_EQ(image.width, file.width);
        EXPECT_EQ(image.height, file.height);
        EXPECT_EQ(zeltir::testing::fileText(temp.path() / "preview" / file.name), picture);
    }

    const zeltir::AnswerTable& table = content.answers;
    EXPECT_EQ(table.cost.memoryKiB, kQuickCost.memoryKiB);
    EXPECT_EQ(table.cost.passes, kQuickCost.passes);
    zeltir::startAnswerDerivation();
    for (std::size_t i = 0; i < kFixtureAnswers.size(); ++i) {
        EXPECT_TRUE(zeltir::sameDigest(
            table.stageDigests[i],
            zeltir::deriveAnswerDigest(kFixtureAnswers[i], table.salt, kQuickCost)))
            << i + 1;
    }
    EXPECT_TRUE(
        zeltir::sameDigest(table.masterCodeDigest,
                           zeltir::deriveAnswerDigest(kFixtureMasterCode, table.salt, kQuickCost)));

    // Only the large JPEG (scaled, and padded to the window's proportions), the photo on its side
    // (turned) and the small PNG (padded) were changed, and the notes say so.
    std::vector<std::string> notes;
    for (const auto& note : made.report.notes) {
        notes.push_back(describe(note));
    }
    const std::vector<std::string> expected = {
        "stage02.jpg: уменьшена с 1600×1000 до 651×407 и дополнена полями цвета окна до 768×407; "
        "посмотрите её в preview/stage02.jpg",
        "stage03.png: дополнена полями цвета окна до 768×507; посмотрите её в preview/stage03.jpg",
        "Stage04.JPG: повёрнута по метке EXIF на 90° по часовой стрелке; посмотрите её в "
        "preview/stage04.jpg"};
    EXPECT_EQ(notes, expected);
}

TEST(MakeContest, TwoMakesDifferOnlyInSaltAndDigestsAndAMadeProgramMakesAgain)
{
    TempFolder temp;
    zeltir::testing::writeFixtureFolder(temp.path());
    const MadeContest first = make(temp.path());
    // Made again from the program just made: its old content is replaced, not kept.
    const MadeContest second = make(temp.path(), first.program);
    const zeltir::ContentView firstContent = first.content();
    const zeltir::ContentView secondContent = second.content();
    const zeltir::AnswerTable& firstAnswers = firstContent.answers;
    const zeltir::AnswerTable& secondAnswers = secondContent.answers;
    EXPECT_NE(firstAnswers.salt, secondAnswers.salt);
    EXPECT_NE(firstAnswers.masterCodeDigest, secondAnswers.masterCodeDigest);
    for (std::size_t i = 0; i < firstAnswers.stageDigests.size(); ++i) {
        EXPECT_NE(firstAnswers.stageDigests[i], secondAnswers.stageDigests[i]);
    }
    EXPECT_EQ(firstContent.pictures, secondContent.pictures);
    EXPECT_EQ(first.program.size(), second.program.size());
    zeltir::ContentView same = secondContent;
    same.answers = firstAnswers;
    EXPECT_EQ(zeltir::attachContent(second.program, same), first.program);
}

TEST(MakerRun, CommandLineAndDesktopSayWhatHappened)
{
    TempFolder temp;
    const fs::path maker = temp.path() / "bin" / "zeltir-maker";
    fs::create_directories(maker.parent_path());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(zeltir::maker::runMaker({"zeltir-maker"}, maker, out, err),
              zeltir::maker::kBadCommandLine);
    EXPECT_TRUE(err.str().starts_with("Использование: zeltir-maker ПАПКА"));
    EXPECT_EQ(zeltir::maker::runMaker({"zeltir-maker", "a", "b"}, maker, out, err), 2);
    EXPECT_EQ(zeltir::maker::runMaker({"zeltir-maker", "--help"}, maker, out, err), 0);
    EXPECT_TRUE(out.str().starts_with("Использование: zeltir-maker ПАПКА"));

    // No contest program beside the maker.
    const fs::path folder = temp.path() / zeltir::maker::pathOf("конкурс");
    zeltir::testing::writeFixtureFolder(folder);
    err.str("");
    EXPECT_EQ(
        zeltir::maker::runMaker({"zeltir-maker", zeltir::maker::textOf(folder)}, maker, out, err),
        zeltir::maker::kProblems);
    const std::string program =
        zeltir::maker::textOf(maker.parent_path() / zeltir::maker::contestProgramName());
    EXPECT_EQ(err.str(), program +
                             ": нет программы конкурса: zeltir-maker делает новую из той, что "
                             "лежит рядом с ним\nПрограмма не сделана, ничего не записано.\n");

    // Dropped on the desktop: more than one thing, or the folder itself.
    EXPECT_EQ(zeltir::maker::runFromDesktop({"a", "b"}, folder, maker).exitCode, 2);
    zeltir::testing::writeFile(maker.parent_path() / zeltir::maker::contestProgramName(),
                               kProgramCode);
    fs::remove(folder / "stage09.bmp");
    const auto refused = zeltir::maker::runFromDesktop({}, folder, maker);
    EXPECT_EQ(refused.exitCode, zeltir::maker::kProblems);
    EXPECT_NE(refused.message.find("stage09: нет картинки"), std::string::npos);
    EXPECT_TRUE(nothingWritten(folder));
}

} // namespace

// A contest folder made into a program: every problem at once and nothing written while any
// remains; otherwise the program, with the folder's pictures fitted and its answers derived, and
// the fitted pictures in preview/.
#include "MakeContest.h"

#include "AnswerDerivation.h"
#include "CarriedProgram.h"
#include "ContentPack.h"
#include "ContestFolder.h"
#include "ContestPictures.h"
#include "Files.h"
#include "MakerRun.h"
#include "PictureCodec.h"
#include "ProgramNames.h"
#include "TempFolder.h"

#include <algorithm>
#include <atomic>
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

// Ordinary words stand in any program's code and texts, and the fixture's "table" and "6789" do
// here, as they do in the real program's.
const std::string kProgramCode = "the program's code: error, table, 0123456789, Выход";

// Turns each finding into its describe() text, in the report's own order, so the tests below
// compare the order of the problems as well as their wording.
std::vector<std::string> problemsOf(const Report& report)
{
    std::vector<std::string> lines;
    for (const auto& finding : report.problems) {
        lines.push_back(describe(finding));
    }
    return lines;
}

// True only when neither the contest program nor the preview folder exists in the folder. Each
// refused make is checked with it, so a partly written result would fail the test.
bool nothingWritten(const fs::path& folder)
{
    return !fs::exists(folder / zeltir::contestProgramName()) && !fs::exists(folder / "preview");
}

TEST(MakeContest, EveryProblemOfTheFolderIsReportedAndNothingWritten)
{
    // Every problem below is planted at once, so the test also proves that one problem does not
    // hide the others.
    TempFolder temp;
    const fs::path folder = temp.path();
    zeltir::testing::writeFixtureFolder(folder);
    // A second stage-5 picture, a damaged one, an unknown format, a missing one, a bad line.
    zeltir::testing::writeFile(folder / "STAGE05.png", "not a picture at all");
    // A BMP signature with no header after it: it is taken as a BMP and refused as damaged, not as
    // an unknown format.
    zeltir::testing::writeFile(folder / "stage06.bmp", "BM and nothing more");
    // One change gives two problems: the .gif is refused for its format, and stage 7 is left with
    // no picture in a format that is read.
    fs::rename(folder / "stage07.bmp", folder / "stage07.gif");
    fs::remove(folder / "finish.bmp");
    // A line that fits neither answer form, appended after the fixture's own lines. It is reported
    // by its line number.
    zeltir::testing::writeFile(folder / "answers.txt",
                               zeltir::testing::fixtureAnswersFile() + "лишняя строка\n");
    const Report report = zeltir::maker::makeContest(folder, kProgramCode, kQuickCost);
    // The order is part of what is checked. The answers file comes first, then the naming problems
    // slot by slot, and last the pictures that fail to decode.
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
    // With no answers file, only that one problem is reported, although every picture is in place.
    fs::remove(temp.path() / "answers.txt");
    EXPECT_EQ(problemsOf(zeltir::maker::makeContest(temp.path(), kProgramCode, kQuickCost)),
              std::vector<std::string>{"answers.txt: файл ответов не читается: нет такого файла"});
    // A folder named answers.txt is refused for a different reason than a missing file.
    fs::create_directory(temp.path() / "answers.txt");
    EXPECT_EQ(
        problemsOf(zeltir::maker::makeContest(temp.path(), kProgramCode, kQuickCost)),
        std::vector<std::string>{"answers.txt: файл ответов не читается: это папка, а не файл"});
    // The folder's name is not ASCII. The expected text is built with textOf, so the maker must
    // print the path the same way in its message.
    const fs::path none = temp.path() / zeltir::maker::pathOf("нет");
    EXPECT_EQ(problemsOf(zeltir::maker::makeContest(none, kProgramCode, kQuickCost)),
              std::vector<std::string>{zeltir::maker::textOf(none) + ": нет такой папки"});
    // None of the three refused makes left anything in the fixture folder.
    EXPECT_TRUE(nothingWritten(temp.path()));
}

// A folder that is no contest folder is told so once, not as every file it lacks.
TEST(MakeContest, WrongThingGivenIsToldOnce)
{
    TempFolder temp;
    // The contest sits one level down, inside «конкурс». The message for this folder names that
    // nested folder rather than every missing file.
    const fs::path above = temp.path() / zeltir::maker::pathOf("загрузки");
    const fs::path contest = above / zeltir::maker::pathOf("конкурс");
    zeltir::testing::writeFixtureFolder(contest);
    const fs::path empty = temp.path() / "empty";
    fs::create_directory(empty);
    const fs::path file = contest / "answers.txt";
    // Each case gives exactly one problem, prefixed with the path exactly as given.
    const std::pair<fs::path, std::string> cases[] = {
        {above, "здесь нет answers.txt, он лежит во вложенной папке «конкурс»: сделайте "
                "программу из неё"},
        {empty, "это не папка конкурса: в ней нет ни answers.txt, ни картинок title, stage01 … "
                "stage20 и finish"},
        {file, "это файл, а не папка: укажите папку конкурса, а не файл"},
    };
    for (const auto& [folder, expected] : cases) {
        EXPECT_EQ(problemsOf(zeltir::maker::makeContest(folder, kProgramCode, kQuickCost)),
                  std::vector<std::string>{zeltir::maker::textOf(folder) + ": " + expected});
    }
    // None of the wrong things given wrote anything into the real contest folder.
    EXPECT_TRUE(nothingWritten(contest));
    // The folder named is the one to make.
    EXPECT_EQ(problemsOf(zeltir::maker::makeContest(contest, kProgramCode, kQuickCost)),
              std::vector<std::string>{});
}

// What one make leaves behind: the program's bytes, read back from disk, and the report that came
// with it.
struct MadeContest
{
    std::string program;
    Report report;

    // Its pictures are views into the program.
    zeltir::ContentView content() const
    {
        // readContent parses the content carried after the program's code. Because the pictures
        // are views into program, a ContentView must not outlive its MadeContest.
        const auto read = zeltir::readContent(program);
        EXPECT_TRUE(std::holds_alternative<zeltir::ContentView>(read));
        // An empty view on failure, so the test goes on to fail its checks rather than std::get
        // throwing.
        return std::holds_alternative<zeltir::ContentView>(read)
                   ? std::get<zeltir::ContentView>(read)
                   : zeltir::ContentView{};
    }
};

// Makes the folder at the quick cost and expects no problems. It then reads back the program file
// the make wrote.
MadeContest make(const fs::path& folder, std::string_view code = kProgramCode)
{
    MadeContest made;
    made.report = zeltir::maker::makeContest(folder, code, kQuickCost);
    EXPECT_TRUE(made.report.problems.empty());
    made.program = zeltir::testing::fileText(folder / zeltir::contestProgramName());
    return made;
}

TEST(MakeContest, FolderBecomesTheProgramWithItsPicturesAndAnswers)
{
    TempFolder temp;
    zeltir::testing::writeFixtureFolder(temp.path());
    const MadeContest made = make(temp.path());
    // The content follows the code it was given, so the program still begins with that code
    // unchanged.
    EXPECT_TRUE(made.program.starts_with(kProgramCode));
    const zeltir::ContentView content = made.content();

    // The slots and content.pictures share their indexing. Slot i's window size and format are
    // what picture i must have.
    const auto& slots = zeltir::maker::pictureSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const zeltir::windowset::PictureFile& file = slots[i].file;
        SCOPED_TRACE(std::string(file.name));
        const std::string_view picture = content.pictures[i];
        // BMP files begin with "BM" and JPEG files with the bytes FF D8. Each picture is carried
        // in its slot's format, whatever format its source file had.
        EXPECT_EQ(picture.substr(0, 2),
                  file.format == zeltir::windowset::PictureFormat::Bitmap24 ? "BM" : "\xff\xd8");
        const zeltir::pictures::Image image = zeltir::pictures::decodePicture(picture);
        EXPECT_EQ(image.width, file.width);
        EXPECT_EQ(image.height, file.height);
        // Each preview file holds exactly the carried bytes, so the preview shows what the program
        // will show.
        EXPECT_EQ(zeltir::testing::fileText(temp.path() / "preview" / file.name), picture);
    }

    const zeltir::AnswerTable& table = content.answers;
    // The table records the cost it was derived at. The program reads this cost instead of
    // assuming its own.
    EXPECT_EQ(table.cost.memoryKiB, kQuickCost.memoryKiB);
    EXPECT_EQ(table.cost.passes, kQuickCost.passes);
    // Derivation is started once, before any digest below is derived.
    zeltir::startAnswerDerivation();
    // Each stage's digest must equal a fresh derivation of the fixture's answer with the table's
    // salt. On a failure, the stage number is printed, counting from 1.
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
    // Worked numbers for stage02: 1600×1000 scaled by 0.44 gives 704×440, keeping its proportions.
    // It is then padded to the window's 768×440. The preview names follow the slot's file, so
    // stage03.png is previewed as a .jpg. Stage04.JPG is found despite its capitals.
    const std::vector<std::string> expected = {
        "stage02.jpg: уменьшена с 1600×1000 до 704×440 и дополнена полями цвета окна до 768×440; "
        "посмотрите её в preview/stage02.jpg",
        "stage03.png: дополнена полями цвета окна до 768×507; посмотрите её в preview/stage03.jpg",
        "Stage04.JPG: повёрнута по метке EXIF на 90° по часовой стрелке; посмотрите её в "
        "preview/stage04.jpg"};
    EXPECT_EQ(notes, expected);
}

TEST(MakeContest, AnswerInAPictureByChanceIsTakenOutUnseen)
{
    TempFolder temp;
    zeltir::testing::writeFixtureFolder(temp.path());
    // Stage 1's picture is carried as a BMP of its window's size, pixel for pixel: in every row
    // two pixels whose blue, green and red bytes spell stage 5's answer.
    const auto& slot = zeltir::maker::pictureSlots()[1];
    // A flat grey picture exactly the window's size, so nothing about it needs fitting.
    zeltir::pictures::Image picture =
        zeltir::testing::plainPicture(slot.file.width, slot.file.height, {200, 200, 200});
    const std::string answer(kFixtureAnswers[4]);
    // BMP stores each pixel blue first. The two pixels (a2,a1,a0) and (X,a4,a3) therefore lie on
    // disk as the answer's first five characters, followed by X.
    const std::string spelt = {answer[2], answer[1], answer[0], 'X', answer[4], answer[3]};
    for (int y = 0; y < picture.height; ++y) {
        // The six bytes sit at the start of every row, so they appear whichever way up the rows
        // are stored.
        std::copy_n(spelt.begin(), 6, picture.rgb.begin() + 3 * y * picture.width);
    }
    zeltir::testing::writeFile(temp.path() / "stage01.bmp", zeltir::pictures::encodeBmp(picture));
    const MadeContest made = make(temp.path());
    // Copied at once, because the ContentView dies with the temporary MadeContest.
    const std::string carried(made.content().pictures[1]);
    EXPECT_EQ(carried.find(answer), std::string::npos);
    // No byte of a pixel is off by more than its lowest bit.
    const zeltir::pictures::Image seen = zeltir::pictures::decodePicture(carried);
    ASSERT_EQ(seen.rgb.size(), picture.rgb.size());
    // Two bytes that are equal once their lowest bit is set differ at most in that bit. So the
    // change cannot be seen, while the spelt answer is broken.
    EXPECT_TRUE(std::equal(seen.rgb.begin(), seen.rgb.end(), picture.rgb.begin(),
                           [](std::uint8_t a, std::uint8_t b) { return (a | 1) == (b | 1); }));
    // At least one byte did change, so the picture was not simply passed through.
    EXPECT_NE(seen.rgb, picture.rgb);
}

// Answers that stand in the fixed tables most JPEG writers put in every file, and in runs a
// writer's tables hold: each is made with the sample's pictures and with flat grey ones, and
// none of them is in anything the make wrote.
TEST(MakeContest, AnswersOfAnyDigitsAndLettersAreMadeWhateverThePictures)
{
    // Each set replaces the listed stages' answers in the fixture's file; the other stages keep
    // their own answers.
    const std::vector<std::vector<std::pair<int, std::string>>> answerSets = {
        {{15, "4567"}, {5, "stuvw"}, {3, "2222222"}},
        {{15, "5678"}},
        {{15, "6789"}},
        {{15, "2222"}},
        {{15, "1444"}},
    };
    TempFolder temp;
    const fs::path sample = temp.path() / "sample";
    // The sample folder's real pictures, copied so that writing its answers.txt leaves the assets
    // untouched.
    fs::copy(fs::path(ZELTIR_ASSETS_DIR) / "sample", sample);
    const fs::path grey = temp.path() / "grey";
    zeltir::testing::writeFixtureFolder(grey);
    for (const auto& slot : zeltir::maker::pictureSlots()) {
        // The stem comparison is case-sensitive. The fixture's Stage04.JPG must therefore be named
        // on its own, or it would stay beside the grey stage04.bmp as a second picture.
        for (const auto& entry : fs::directory_iterator(grey)) {
            if (entry.path().stem() == slot.name || entry.path().stem() == "Stage04") {
                fs::remove(entry.path());
            }
        }
        // Mid grey (128 in every byte) at the slot's window size. The sizes are widened to size_t
        // before multiplying.
        const zeltir::pictures::Image flat{
            slot.file.width, slot.file.height,
            std::vector<std::uint8_t>(static_cast<std::size_t>(slot.file.width) *
                                          static_cast<std::size_t>(slot.file.height) * 3,
                                      128)};
        zeltir::testing::writeFile(grey / (std::string(slot.name) + ".bmp"),
                                   zeltir::pictures::encodeBmp(flat));
    }
    for (const auto& answers : answerSets) {
        std::string file = zeltir::testing::fixtureAnswersFile();
        for (const auto& [stage, answer] : answers) {
            // The fixture's line for that stage, exactly as written. If it were absent, find would
            // give npos and replace would throw.
            const std::string old =
                std::to_string(stage) + ": " +
                std::string(kFixtureAnswers[static_cast<std::size_t>(stage - 1)]) + "\n";
            file.replace(file.find(old), old.size(), std::to_string(stage) + ": " + answer + "\n");
        }
        // The same answers file is made once with real pictures and once with flat ones.
        for (const fs::path& folder : {sample, grey}) {
            SCOPED_TRACE(file + zeltir::maker::textOf(folder));
            zeltir::testing::writeFile(folder / "answers.txt", file);
            const MadeContest made = make(folder);
            // The content is attached to no code. The search therefore covers only the bytes the
            // make added, and not kProgramCode, which holds 6789 by design.
            const std::string added = zeltir::attachContent({}, made.content());
            for (const auto& [stage, answer] : answers) {
                EXPECT_EQ(added.find(answer), std::string::npos) << answer;
            }
        }
    }
}

TEST(MakeContest, FailedWriteLeavesTheOldProgramAndPreview)
{
    TempFolder temp;
    zeltir::testing::writeFixtureFolder(temp.path());
    // A first make, whose program and preview the failed make must leave in place.
    make(temp.path());
    const fs::path preview = temp.path() / "preview";
    const std::string oldTitle = zeltir::testing::fileText(preview / "title.jpg");
    // A folder in the program's place: everything else is written before it is found.
    const fs::path program = temp.path() / zeltir::contestProgramName();
    // The program file is replaced by a folder with a folder inside it, so the folder is not
    // empty.
    fs::remove(program);
    fs::create_directories(program / "inside");
    // Overwrites the fixture's title.bmp, keeping the count of 22 pictures. The new preview would
    // differ from the old one, so an overwrite would show.
    zeltir::testing::writeFile(
        temp.path() / "title.bmp",
        zeltir::pictures::encodeBmp(zeltir::testing::plainPicture(300, 200, {10, 20, 30})));
    const Report report = zeltir::maker::makeContest(temp.path(), kProgramCode, kQuickCost);
    EXPECT_EQ(problemsOf(report),
              std::vector<std::string>{zeltir::maker::textOf(program) +
                                       ": не удалось записать: это папка, а не файл"});
    // A failed make reports no notes, even though the title picture was fitted afresh.
    EXPECT_TRUE(report.notes.empty());
    EXPECT_EQ(zeltir::testing::fileText(preview / "title.jpg"), oldTitle);
    EXPECT_TRUE(fs::is_directory(program / "inside"));
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(temp.path())) {
        entries.push_back(zeltir::maker::textOf(entry.path().filename()));
    }
    std::sort(entries.begin(), entries.end());
    // No temporary file is left beside the folder's own entries.
    EXPECT_EQ(entries.size(), 25u); // answers.txt, 22 pictures, the program's folder, preview
    // Exactly one preview folder, with no second or temporary one beside it.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "preview"), 1);
}

// The salt's source or the derivation failing, planted as each fails: the system gives no random
// numbers, or the library runs out of memory part way through the table, on one of its threads.
TEST(MakeContest, FailedSaltOrDerivationIsReportedAndLeavesTheOldProgramAndPreview)
{
    struct Failure
    {
        const char* name;
        // Designated initializers set only one source per case; the other keeps its default.
        zeltir::maker::AnswerSources sources;
        std::string reason;
    };
    // Atomic because derivation runs on several threads. The earlier make() uses the default
    // sources, so only the failing make's calls are counted.
    std::atomic<int> derived = 0;
    const Failure failures[] = {
        {"salt",
         {.salt = []() -> std::array<std::uint8_t, zeltir::kAnswerSaltSize> {
             throw std::runtime_error("система не дала случайных чисел для соли");
         }},
         "система не дала случайных чисел для соли"},
        {"derivation",
         {.derive =
              [&derived](auto text, auto salt, auto cost) {
                  // The seventh call fails after six digests were already derived, which is part
                  // way through the table.
                  if (++derived == 7) {
                      throw std::runtime_error("not enough memory to check the answer");
                  }
                  // Every other call derives the real digest, so only the planted failure stops
                  // the make.
                  return zeltir::deriveAnswerDigest(text, salt, cost);
              }},
         "not enough memory to check the answer"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        // A fresh folder for each failure, so one case's leftovers cannot satisfy the next.
        TempFolder temp;
        zeltir::testing::writeFixtureFolder(temp.path());
        const MadeContest old = make(temp.path());
        const fs::path preview = temp.path() / "preview";
        const std::string oldTitle = zeltir::testing::fileText(preview / "title.jpg");
        zeltir::testing::writeFile(
            temp.path() / "title.bmp",
            zeltir::pictures::encodeBmp(zeltir::testing::plainPicture(300, 200, {10, 20, 30})));

        const Report report =
            zeltir::maker::makeContest(temp.path(), kProgramCode, kQuickCost, failure.sources);
        // Either failure is reported once, against the folder, with the thrown message as its
        // reason.
        EXPECT_EQ(problemsOf(report),
                  std::vector<std::string>{zeltir::maker::textOf(temp.path()) +
                                           ": ответы не удалось защитить: " + failure.reason});
        EXPECT_TRUE(report.notes.empty());
        // The old program is still there, byte for byte.
        EXPECT_EQ(zeltir::testing::fileText(temp.path() / zeltir::contestProgramName()),
                  old.program);
        EXPECT_EQ(zeltir::testing::fileText(preview / "title.jpg"), oldTitle);
        // 25 entries beside the contest and 22 in preview, the same as after the first make, so
        // nothing extra was left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), {}), 25);
        EXPECT_EQ(std::distance(fs::directory_iterator(preview), {}), 22);
    }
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
    // A fresh salt on each make changes every digest, even for the same answers.
    EXPECT_NE(firstAnswers.salt, secondAnswers.salt);
    EXPECT_NE(firstAnswers.masterCodeDigest, secondAnswers.masterCodeDigest);
    for (std::size_t i = 0; i < firstAnswers.stageDigests.size(); ++i) {
        EXPECT_NE(firstAnswers.stageDigests[i], secondAnswers.stageDigests[i]);
    }
    // Fitting gives the same pictures both times.
    EXPECT_EQ(firstContent.pictures, secondContent.pictures);
    EXPECT_EQ(first.program.size(), second.program.size());
    zeltir::ContentView same = secondContent;
    same.answers = firstAnswers;
    // Putting the first answers into the second content and attaching it to the second program
    // gives the first program byte for byte. So the answers table is the only difference, and an
    // old attachment is replaced.
    EXPECT_EQ(zeltir::attachContent(second.program, same), first.program);
}

TEST(MakerRun, CommandLineAndDesktopSayWhatHappened)
{
    TempFolder temp;
    const std::string name(zeltir::makerProgramName());
    const fs::path maker = temp.path() / "bin" / zeltir::maker::pathOf(name);
    fs::create_directories(maker.parent_path());
    std::ostringstream out;
    std::ostringstream err;
    const std::string usage = "Использование: " + name + " ПАПКА";
    // With no folder named, the usage text goes to err.
    EXPECT_EQ(zeltir::maker::runMaker({name}, maker, out, err), zeltir::maker::kBadCommandLine);
    EXPECT_TRUE(err.str().starts_with(usage)) << err.str();
    // Two folders are also refused, with code 2.
    EXPECT_EQ(zeltir::maker::runMaker({name, "a", "b"}, maker, out, err), 2);
    // --help succeeds and prints the usage to out, not to err.
    EXPECT_EQ(zeltir::maker::runMaker({name, "--help"}, maker, out, err), 0);
    EXPECT_TRUE(out.str().starts_with(usage));

    // A maker file that carries no contest program.
    const fs::path folder = temp.path() / zeltir::maker::pathOf("конкурс");
    zeltir::testing::writeFixtureFolder(folder);
    // The maker file holds only its own code, with no contest program carried in it.
    zeltir::testing::writeFile(maker, "the maker's code alone");
    err.str("");
    EXPECT_EQ(zeltir::maker::runMaker({name, zeltir::maker::textOf(folder)}, maker, out, err),
              zeltir::maker::kProblems);
    // The problem line first, then the line saying nothing was made or written.
    EXPECT_EQ(err.str(), zeltir::maker::textOf(maker) +
                             ": в этом файле нет программы конкурса или она повреждена: возьмите " +
                             name + " заново\nПрограмма не сделана, ничего не записано.\n");

    // Dropped on the desktop: more than one thing, a file, a folder with a problem, a good folder.
    zeltir::testing::writeFile(maker, zeltir::carryProgram("the maker's code", kProgramCode));
    EXPECT_EQ(zeltir::maker::runFromDesktop({"a", "b"}, folder, maker).exitCode, 2);
    const std::string answers = zeltir::maker::textOf(folder / "answers.txt");
    // The dropped file's path is given as text, as a desktop drop would give it.
    const auto file = zeltir::maker::runFromDesktop({answers}, temp.path(), maker);
    EXPECT_EQ(file.exitCode, zeltir::maker::kProblems);
    // On the desktop the summary comes first, then a blank line, then the problem. The wording
    // says to drag a folder.
    EXPECT_EQ(file.message, "Программа не сделана, ничего не записано.\n\n" + answers +
                                ": это файл, а не папка: перетащите папку, а не файл\n");
    fs::rename(folder / "stage09.bmp", temp.path() / "stage09.bmp");
    // With nothing dropped, the folder given as the second argument is the one made.
    const auto refused = zeltir::maker::runFromDesktop({}, folder, maker);
    EXPECT_EQ(refused.exitCode, zeltir::maker::kProblems);
    EXPECT_NE(refused.message.find("stage09: нет картинки"), std::string::npos);
    // A refused make never points to preview files, since none were written.
    EXPECT_EQ(refused.message.find("preview"), std::string::npos);
    EXPECT_TRUE(nothingWritten(folder));
    fs::rename(temp.path() / "stage09.bmp", folder / "stage09.bmp");
    const auto made =
        zeltir::maker::runFromDesktop({zeltir::maker::textOf(folder)}, temp.path(), maker);
    // The message is printed if the make fails.
    EXPECT_EQ(made.exitCode, zeltir::maker::kMade) << made.message;
    EXPECT_TRUE(
        made.message.starts_with("Программа конкурса сделана:\n" +
                                 zeltir::maker::textOf(folder / zeltir::contestProgramName())));
    EXPECT_NE(made.message.find("посмотрите её в preview/stage02.jpg"), std::string::npos);
    // The written program begins with the contest program carried in the maker, not with the
    // maker's own code.
    EXPECT_TRUE(
        zeltir::testing::fileText(folder / zeltir::contestProgramName()).starts_with(kProgramCode));
}

} // namespace

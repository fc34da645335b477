// answers.txt read and checked: every problem with its line, all of them at once.
#include "AnswerChecks.h"
#include "AnswerForms.h"
#include "AnswersFile.h"
#include "ContestFolder.h"

#include <gtest/gtest.h>

namespace {

using zeltir::maker::Report;
using zeltir::testing::fixtureAnswersFile;

std::vector<std::string> described(const std::vector<zeltir::maker::Finding>& findings)
{
    std::vector<std::string> lines;
    for (const auto& finding : findings) {
        lines.push_back(describe(finding));
    }
    return lines;
}

// The problems found in answers.txt, checked against a program whose own texts are these.
std::vector<std::string> problemsOf(const std::string& file,
                                    std::string_view programTexts = "program code")
{
    Report report;
    const auto answers = zeltir::maker::readAnswers(file, report);
    zeltir::maker::checkAnswers(answers, programTexts, report);
    return described(report.problems);
}

// The fixture's file with one line replaced (line numbers from 1; stage n stands on line n + 2).
std::string withLine(int line, const std::string& text)
{
    std::string file = fixtureAnswersFile();
    std::size_t begin = 0;
    for (int i = 1; i < line; ++i) {
        begin = file.find('\n', begin) + 1;
    }
    return file.replace(begin, file.find('\n', begin) - begin, text);
}

TEST(AnswersFile, FixtureAndItsWindowsFormsHaveNoProblem)
{
    EXPECT_TRUE(problemsOf(fixtureAnswersFile()).empty());
    std::string windows = "\xef\xbb\xbf";
    for (char c : fixtureAnswersFile()) {
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    Report report;
    const auto answers = zeltir::maker::readAnswers(windows, report);
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(answers.stages[10]->text, "Кошка ловит, собака ест.");
    EXPECT_EQ(answers.masterCode->text, "q7xk29mw");
    EXPECT_EQ(answers.masterCode->line, 23);
}

TEST(AnswersFile, EachProblemNamesItsLine)
{
    struct Case
    {
        std::string file;
        std::string expected;
    };
    const Case cases[] = {
        {withLine(5, "3 7305168"),
         "answers.txt:5: строка должна быть вида «N: ответ» или «мастер-код: код»"},
        {withLine(5, "3:7305168"),
         "answers.txt:5: строка должна быть вида «N: ответ» или «мастер-код: код»"},
        {withLine(5, "21: 7305168"), "answers.txt:5: неизвестный ключ «21»: нужен номер этапа "
                                     "от 1 до 20 или «мастер-код»"},
        {withLine(5, "Мастер-код: 7305168"), "answers.txt:5: неизвестный ключ «Мастер-код»"},
        {withLine(5, "2: 43"), "answers.txt:5: второй ответ этапа 2 (первый в строке 4)"},
        {withLine(5, "02: 43"), "answers.txt:5: второй ответ этапа 2 (первый в строке 4)"},
        {withLine(5, "2: 43"), "answers.txt: нет ответа этапа 3"},
        {withLine(23, "# мастер-код: q7xk29mw"), "answers.txt: нет строки «мастер-код: код»"},
        {withLine(24, "мастер-код: другой-код"),
         "answers.txt:24: второй мастер-код (первый в строке 23)"},
        {withLine(5, "3: 7305\xff"), "answers.txt:5: строка не в UTF-8"},
    };
    for (const Case& c : cases) {
        const auto problems = problemsOf(c.file);
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.starts_with(c.expected);
        });
        EXPECT_TRUE(found) << c.expected;
    }
}

TEST(AnswersFile, AnswerOfTheWrongFormNamesItsStageAndForm)
{
    struct Case
    {
        int stage;
        std::string answer;
    };
    // Wrong length, a leading zero, a letter of the other alphabet or case, a missing comma,
    // a space too many, and an empty answer.
    const Case cases[] = {
        {1, "шоколадныйй"},
        {2, "07"},
        {5, "plаne"},
        {7, "ж"},
        {11, "Кошка ловит собака ест.."},
        {16, "Hello  World"},
        {17, "радуга12з"},
        {19, "2,500 кг"},
        {20, "весенний  дожди"},
        {6, ""},
    };
    for (const Case& c : cases) {
        const int line = c.stage + 2;
        const auto problems = problemsOf(withLine(line, std::to_string(c.stage) + ": " + c.answer));
        ASSERT_EQ(problems.size(), 1u) << c.answer;
        EXPECT_TRUE(problems[0].starts_with(
            "answers.txt:" + std::to_string(line) + ": ответ этапа " + std::to_string(c.stage) +
            " должен быть таким: " + zeltir::answerForm(c.stage).description))
            << problems[0];
    }
}

TEST(AnswersFile, MasterCodeMustBeSetOwnAndUntypical)
{
    const auto onlyProblem = [](const std::string& code) {
        const auto problems = problemsOf(withLine(23, "мастер-код:" + code));
        return problems.size() == 1 ? problems[0] : "";
    };
    EXPECT_TRUE(onlyProblem("").starts_with("answers.txt:23: мастер-код пуст"));
    EXPECT_TRUE(
        onlyProblem(" k4768q").starts_with("answers.txt:23: мастер-код k4768q общеизвестен"));
    EXPECT_EQ(onlyProblem(" Здравствуйте"),
              "answers.txt:23: мастер-код совпадает с ответом этапа 18");
    EXPECT_TRUE(onlyProblem(" код€😀").starts_with("answers.txt:23: в мастер-коде есть знак"));
}

TEST(AnswersFile, SecretInTheProgramsOwnTextsIsRefusedInEveryEncoding)
{
    // Stage 9's "ручей" in UTF-16, stage 13's "самолёты" in Windows-1251, the master code in
    // UTF-8; "42" is too short to count.
    const std::string programTexts =
        std::string("code \x40\x04\x43\x04\x47\x04\x35\x04\x39\x04", 15) +
        "\xf1\xe0\xec\xee\xeb\xb8\xf2\xfb q7xk29mw 42";
    const auto problems = problemsOf(fixtureAnswersFile(), programTexts);
    const std::vector<std::string> expected = {
        "answers.txt:11: ответ этапа 9 стоит в собственных текстах программы, где его прочтёт "
        "любой: выберите другой",
        "answers.txt:15: ответ этапа 13 стоит в собственных текстах программы, где его прочтёт "
        "любой: выберите другой",
        "answers.txt:23: мастер-код стоит в собственных текстах программы, где его прочтёт любой: "
        "выберите другой"};
    EXPECT_EQ(problems, expected);
}

TEST(AnswersFile, ShortMasterCodeIsMadeWithAWarningOfItsGuessingTime)
{
    struct Case
    {
        std::string code;
        std::string time;
    };
    // A letter, four digits, a letter: 36⁶ codes; six digits: 10⁶; seven Cyrillic letters.
    const Case cases[] = {
        {"a1234b", "около 200 сут."}, {"123456", "около 2 ч"}, {"абвгдеж", "около 9 лет"}};
    for (const Case& c : cases) {
        Report report;
        const auto answers =
            zeltir::maker::readAnswers(withLine(23, "мастер-код: " + c.code), report);
        zeltir::maker::checkAnswers(answers, "", report);
        EXPECT_TRUE(report.problems.empty());
        ASSERT_EQ(report.warnings.size(), 1u);
        const std::string warning = describe(report.warnings[0]);
        EXPECT_TRUE(warning.starts_with("answers.txt:23: мастер-код короче 8 знаков"));
        EXPECT_NE(warning.find(c.time), std::string::npos) << warning;
    }
    Report report;
    zeltir::maker::checkAnswers(zeltir::maker::readAnswers(fixtureAnswersFile(), report), "",
                                report);
    EXPECT_TRUE(report.warnings.empty());
}

} // namespace

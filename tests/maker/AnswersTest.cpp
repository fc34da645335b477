// answers.txt read and checked: every problem with its line, all of them at once.
#include "AnswerChecks.h"
#include "AnswerForms.h"
#include "AnswersFile.h"
#include "ContestFolder.h"

#include <gtest/gtest.h>

namespace {

using zeltir::maker::Report;
using zeltir::testing::fixtureAnswersFile;

// Turns findings into their text with describe, which is found by argument-dependent lookup in
// zeltir::maker, so tests can compare plain strings.
std::vector<std::string> described(const std::vector<zeltir::maker::Finding>& findings)
{
    std::vector<std::string> lines;
    for (const auto& finding : findings) {
        lines.push_back(describe(finding));
    }
    return lines;
}

// Reading and checking share one Report, so a single list holds both the read faults (form of the
// lines, encoding) and the check faults (answer forms, master code).
Report reportOf(const std::string& file)
{
    Report report;
    zeltir::maker::checkAnswers(zeltir::maker::readAnswers(file, report), report);
    return report;
}

// Keeps only problems; warnings such as the sample-answer notes are dropped here and tested
// through reportOf.
std::vector<std::string> problemsOf(const std::string& file)
{
    return described(reportOf(file).problems);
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
    // Three leading bytes plus CR LF line ends, the form a Windows editor saves; none of it may
    // become a problem or move the line numbers.
    std::string windows = "\xef\xbb\xbf";
    for (char c : fixtureAnswersFile()) {
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    Report report;
    const auto answers = zeltir::maker::readAnswers(windows, report);
    EXPECT_TRUE(report.problems.empty());
    // stages is indexed from 0, so stages[10] is stage 11; the CR must be gone from the end of the
    // text.
    EXPECT_EQ(answers.stages[10]->text, "Кот стоит, лиска катила.");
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
        // One edited file can yield several problems, so it is enough that any one of them starts
        // with the expected text; the full text may go on past it.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.starts_with(c.expected);
        });
        EXPECT_TRUE(found) << c.expected;
    }
}

TEST(AnswersFile, WhitespaceNoOneSeesIsNoFault)
{
    // Lines of spaces and tabs, indented comments and lines, the key in capitals: as Notepad
    // leaves a file edited by hand.
    for (const std::string key : {"МАСТЕР-КОД", "Мастер-Код"}) {
        std::string body = withLine(11, "  9: рента");
        body.replace(body.find("мастер-код"), std::string("мастер-код").size(), key);
        const std::string file = "  \n\t\n \t \r\n  # ответы\n\t# ещё\n" + body;
        Report report;
        const auto answers = zeltir::maker::readAnswers(file, report);
        zeltir::maker::checkAnswers(answers, report);
        EXPECT_EQ(described(report.problems), std::vector<std::string>{}) << key;
        EXPECT_EQ(answers.stages[8]->text, "рента");
        EXPECT_EQ(answers.masterCode->text, "q7xk29mw");
        EXPECT_EQ(answers.masterCode->line, 28);
    }
}

TEST(AnswersFile, OneSlipIsOneMessage)
{
    // An empty file or one with only comments must give this one message, not twenty missing
    // stages plus a missing master code.
    const std::string noAnswer = "answers.txt: в файле нет ни одного ответа: нужны строки «N: "
                                 "ответ» для этапов 1 … 20 и строка «мастер-код: код»";
    const std::string notALine = "строка должна быть вида «N: ответ» или «мастер-код: код»";
    const std::pair<std::string, std::string> cases[] = {
        {"", noAnswer},
        {"\xef\xbb\xbf# только комментарий\n\n   \n", noAnswer},
        {withLine(23, "мастер-кд: q7xk29mw"),
         "answers.txt:23: неизвестный ключ «мастер-кд»: нужен номер этапа от 1 до 20 или "
         "«мастер-код»"},
        {withLine(23, "мастер-код q7xk29mw"), "answers.txt:23: " + notALine},
        {withLine(17, "15 6789"), "answers.txt:17: " + notALine},
        {withLine(17, "этап 15: 6789"), "answers.txt:17: неизвестный ключ «этап 15»: нужен номер "
                                        "этапа от 1 до 20 или «мастер-код»"},
    };
    for (const auto& [file, expected] : cases) {
        // Comparing the whole vector proves that a misspelled key or a missing colon yields
        // exactly one problem. For example, "мастер-кд" must not also count as a missing master
        // code.
        EXPECT_EQ(problemsOf(file), std::vector<std::string>{expected});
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
        // The stage's line follows from the fixture's layout: stage n stands on line n + 2.
        const int line = c.stage + 2;
        const auto problems = problemsOf(withLine(line, std::to_string(c.stage) + ": " + c.answer));
        ASSERT_EQ(problems.size(), 1u) << c.answer;
        EXPECT_TRUE(problems[0].starts_with(
            "answers.txt:" + std::to_string(line) + ": ответ этапа " + std::to_string(c.stage) +
            " должен быть таким: " + zeltir::answerForm(c.stage).description))
            << problems[0];
    }
}

TEST(AnswersFile, UnseenCharacterIsNamedWithItsPlaceInsteadOfTheForm)
{
    struct Case
    {
        int stage;
        std::string answer;
        std::string expected;
    };
    const Case cases[] = {
        {9, " рента", "answers.txt:11: в начале ответа этапа 9 пробел: уберите его"},
        {9, "рента ", "answers.txt:11: в конце ответа этапа 9 пробел: уберите его"},
        {9, "рента\t", "answers.txt:11: в конце ответа этапа 9 знак табуляции: уберите его"},
        {16, "\tHello Worlds",
         "answers.txt:18: в начале ответа этапа 16 знак табуляции: уберите его"},
        // Characters that look like nothing or like a space in Notepad, anywhere.
        {9, "ре\rнта", "answers.txt:11: в ответе этапа 9 знак CR после «ре»: уберите его"},
        {9, std::string("ре\0нта", 9),
         "answers.txt:11: в ответе этапа 9 знак NUL после «ре»: уберите его"},
        {16, "Hello\u00a0Worlds",
         "answers.txt:18: в ответе этапа 16 неразрывный пробел после «Hello»: уберите его"},
        {9, "рента\u00a0",
         "answers.txt:11: в конце ответа этапа 9 неразрывный пробел: уберите его"},
    };
    for (const Case& c : cases) {
        const int line = c.stage + 2;
        // A whitespace or invisible character replaces the form message, and it is the only
        // problem: the place is "в начале", "в конце", or "после" the text before it.
        EXPECT_EQ(problemsOf(withLine(line, std::to_string(c.stage) + ": " + c.answer)),
                  std::vector<std::string>{c.expected});
    }
}

TEST(AnswersFile, MasterCodeMustBeSetOwnAndUnpublished)
{
    const auto onlyProblem = [](const std::string& code) {
        // There is no space after the colon here, so " Интерлокатор" is an ordinary code, while "
        // q7xk29mw" has one space too many. onlyProblem returns "" unless there is exactly one
        // problem.
        const auto problems = problemsOf(withLine(23, "мастер-код:" + code));
        return problems.size() == 1 ? problems[0] : "";
    };
    EXPECT_TRUE(onlyProblem("").starts_with("answers.txt:23: мастер-код пуст"));
    // "Интерлокатор" is the fixture's answer of stage 18.
    EXPECT_EQ(onlyProblem(" Интерлокатор"),
              "answers.txt:23: мастер-код совпадает с ответом этапа 18");
    EXPECT_TRUE(onlyProblem(" код€😀").starts_with("answers.txt:23: в мастер-коде есть знак"));
    // The codes published with the program, in any letter case.
    for (const std::string code : {"k4768q", "K4768Q", "zamenite-kod", "Zamenite-KOD"}) {
        EXPECT_EQ(onlyProblem(" " + code),
                  "answers.txt:23: мастер-код " + code +
                      " общеизвестен (он напечатан в описании программы или в образце): "
                      "придумайте свой");
    }
    const std::pair<std::string, std::string> blanks[] = {
        {" q7xk29mw ", "в конце мастер-кода пробел"},
        {"  q7xk29mw", "в начале мастер-кода пробел"},
        {" q7xk29mw\t", "в конце мастер-кода знак табуляции"},
        {" q7xk\u00a029mw", "в мастер-коде неразрывный пробел после «q7xk»"}};
    for (const auto& [code, expected] : blanks) {
        EXPECT_EQ(onlyProblem(code), "answers.txt:23: " + expected + ": уберите его");
    }
}

TEST(AnswersFile, PlaceholdersOfTheSampleAreNamedInWarnings)
{
    const Report report = reportOf(
        withLine(17, "15: 5821").replace(fixtureAnswersFile().find("5: table"), 8, "5: apple"));
    // Sample answers give warnings only, and each one names its line.
    EXPECT_TRUE(report.problems.empty());
    const std::vector<std::string> expected = {
        "answers.txt:7: ответ этапа 5 - ответ-образец из папки «пример», его знает каждый, кто "
        "видел образец: замените его, если это не ваш ответ",
        "answers.txt:17: ответ этапа 15 - ответ-образец из папки «пример», его знает каждый, кто "
        "видел образец: замените его, если это не ваш ответ"};
    EXPECT_EQ(described(report.warnings), expected);
}

TEST(AnswersFile, WholeFileFaultIsOneProblem)
{
    std::string utf16 = "\xff\xfe";
    std::string crOnly;
    for (char c : fixtureAnswersFile()) {
        // Every byte is followed by a zero byte behind the two leading bytes. substr(2) drops
        // those two bytes, and both forms must be reported as UTF-16.
        utf16 += std::string{c, '\0'};
        // Every LF becomes a lone CR, so the whole file reads as one line unless CR-only endings
        // are detected.
        crOnly += c == '\n' ? '\r' : c;
    }
    const std::pair<std::string, std::string> cases[] = {
        {utf16, "answers.txt: файл сохранён в UTF-16: сохраните его в UTF-8"},
        {utf16.substr(2), "answers.txt: файл сохранён в UTF-16: сохраните его в UTF-8"},
        {crOnly, "answers.txt: строки файла кончаются одним знаком CR: сохраните его с концами "
                 "строк Windows (CR LF) или Unix (LF)"},
        // "рента" in Windows-1251 on stage 9's line.
        {withLine(11, "9: \xf0\xe5\xed\xf2\xe0"), "answers.txt:11: строка не в UTF-8"},
    };
    for (const auto& [file, expected] : cases) {
        const auto problems = problemsOf(file);
        // A whole-file fault must not also report each line, so exactly one problem is allowed.
        ASSERT_EQ(problems.size(), 1u) << expected;
        EXPECT_TRUE(problems[0].starts_with(expected)) << problems[0];
    }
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
        zeltir::maker::checkAnswers(answers, report);
        EXPECT_TRUE(report.problems.empty());
        ASSERT_EQ(report.warnings.size(), 1u);
        const std::string warning = describe(report.warnings[0]);
        EXPECT_TRUE(warning.starts_with("answers.txt:23: мастер-код короче 8 знаков"));
        // Only the estimated time is checked, as a substring, since the rest of the warning's
        // wording may vary.
        EXPECT_NE(warning.find(c.time), std::string::npos) << warning;
    }
    Report report;
    // The fixture's 8-character code must give no warning, which bounds the short-code rule from
    // above.
    zeltir::maker::checkAnswers(zeltir::maker::readAnswers(fixtureAnswersFile(), report), report);
    EXPECT_TRUE(report.warnings.empty());
}

} // namespace

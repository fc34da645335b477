// Each stage's answer form, held to the contest's own table of forms and lengths, written out
// here: a text of the form at its length is taken, and one that breaks it by a letter, a case, a
// sign or a character more or fewer is not.
#include "AnswerForms.h"

#include <gtest/gtest.h>

namespace {

struct FormCase
{
    int stage;
    std::vector<std::string_view> taken;
    std::vector<std::string_view> refused;
};

// Every stage; the table's words and lengths are in the comments.
const FormCase kCases[] = {
    // one lower-case Cyrillic word (10)
    {1, {"ёлочкаабвг"}, {"ёлочкаабв", "ёлочкаабвгд", "Ёлочкаабвг", "elochkaabv"}},
    // a decimal number (2)
    {2, {"10", "99"}, {"09", "1", "100", "1a"}},
    // a decimal number (7)
    {3, {"1000000", "9876543"}, {"0999999", "100000", "10000000"}},
    // a decimal number (2)
    {4, {"42"}, {"4", "420", "04"}},
    // one lower-case Latin word (5)
    {5, {"plane"}, {"Plane", "plаne", "plan", "planes"}},
    // a decimal number (1)
    {6, {"0", "9"}, {"10", "", "a"}},
    // one upper-case Cyrillic letter (1)
    {7, {"Ё", "Ж"}, {"ж", "ЖЖ", "J"}},
    // a decimal number (3)
    {8, {"256", "100"}, {"25", "2560", "056"}},
    // one lower-case Cyrillic word (5)
    {9, {"книга"}, {"книг", "книгаа", "Книга", "kniga"}},
    // a decimal number (7)
    {10, {"7654321"}, {"765432", "76543210", "0654321"}},
    // a Cyrillic sentence: four words, the first capitalised, a comma after the second word,
    // single spaces, ending in a full stop (24)
    {11,
     {"Кошка ловит, собака ест.", "Я ловлю, большую собаку."},
     {"Кошка ловит собака, ест.", "кошка ловит, собака ест.", "Кошка ловит, собака ест",
      "Кошка  ловит, собака ес.", "Кошка ловит, собака ест!", "Кошка ловит, собака ест. "}},
    // a decimal number (2)
    {12, {"48"}, {"4", "480", "4 "}},
    // one lower-case Cyrillic word (8)
    {13, {"карандаш"}, {"каранда", "карандаши", "Карандаш"}},
    // a decimal number (7)
    {14, {"3141592"}, {"314159", "31415920", "3141.59"}},
    // a decimal number (4)
    {15, {"5821"}, {"582", "58210", "0821"}},
    // two capitalised Latin words joined by one space (12)
    {16,
     {"Hello Worlds", "Ab Cdefghijk"},
     {"hello Worlds", "HelloWorldss", "Hello  World", "Hello World", "Hello Worldss"}},
    // a lower-case Cyrillic word of six letters followed directly by three digits (9)
    {17, {"радуга123"}, {"радуга12", "Радуга123", "радуг1234", "радуга1234", "радуга 12"}},
    // one capitalised Cyrillic word (12)
    {18, {"Здравствуйте"}, {"здравствуйте", "ЗдравствуйтЕ", "Здравствуй", "Здравствуйтее"}},
    // one digit, a full stop and three digits, then one space and two lower-case Cyrillic
    // letters (8)
    {19, {"2.500 кг", "0.000 ёж"}, {"2,500 кг", "2.500 kg", "2.500кг1", "2.500 КГ", "2.50 кг"}},
    // two lower-case Cyrillic words joined by one space (15)
    {20,
     {"весенний дождик", "а бвгдежзийклмн"},
     {"весенний дожди", " весенний дожд", "весеннийдождик", "весенний дождики"}},
};

TEST(AnswerForms, EachStageTakesItsFormAtItsLengthOnly)
{
    ASSERT_EQ(std::size(kCases), 20U);
    for (const FormCase& c : kCases) {
        const zeltir::AnswerForm& form = zeltir::answerForm(c.stage);
        // The organiser is told the form in words.
        EXPECT_FALSE(form.description.empty()) << c.stage;
        for (std::string_view text : c.taken) {
            EXPECT_TRUE(zeltir::hasAnswerForm(text, form)) << c.stage << ": " << text;
        }
        for (std::string_view text : c.refused) {
            EXPECT_FALSE(zeltir::hasAnswerForm(text, form)) << c.stage << ": " << text;
        }
    }
}

TEST(AnswerForms, OnlyUtf8HasCodePoints)
{
    EXPECT_EQ(zeltir::codePoints("aё€😀"), std::u32string(U"aё€😀"));
    for (std::string_view bad : {"\xff", "\xc0\xaf", "\xed\xa0\x80", "\xd1", "\xe2\x82"}) {
        EXPECT_FALSE(zeltir::codePoints(bad)) << bad;
    }
}

} // namespace

// Each stage's answer form, held to the stage table's words: a text of the form and length is
// taken, and one that breaks it by a letter, a case, a sign or a length is not.
#include "AnswerForms.h"

#include <gtest/gtest.h>

namespace {

struct FormCase
{
    int stage;
    std::vector<std::string_view> taken;
    std::vector<std::string_view> refused;
};

const FormCase kCases[] = {
    {1, {"ёлочкаабвг"}, {"ёлочкаабв", "Ёлочкаабвг", "elochkaabv"}},
    {2, {"10", "99"}, {"09", "1", "100", "1a"}},
    {3, {"1000000"}, {"0999999", "100000"}},
    {5, {"plane"}, {"Plane", "plаne", "plan"}},
    {6, {"0", "9"}, {"10", "", "a"}},
    {7, {"Ё", "Ж"}, {"ж", "ЖЖ", "J"}},
    {11,
     {"Кошка ловит, собака ест.", "Я ловлю, большую собаку."},
     {"Кошка ловит собака, ест.", "кошка ловит, собака ест.", "Кошка ловит, собака ест",
      "Кошка  ловит, собака ес.", "Кошка ловит, собака ест!"}},
    {16, {"Hello Worlds", "Ab Cdefghijk"}, {"hello Worlds", "HelloWorldss", "Hello  World"}},
    {17, {"радуга123"}, {"радуга12", "Радуга123", "радуг1234"}},
    {18, {"Здравствуйте"}, {"здравствуйте", "ЗдравствуйтЕ", "Здравствуй"}},
    {19, {"2.500 кг", "0.000 ёж"}, {"2,500 кг", "2.500 kg", "2.500кг1", "2.500 КГ"}},
    {20,
     {"весенний дождик", "а бвгдежзийклмн"},
     {"весенний дожди", " весенний дожд", "весеннийдождик"}},
};

TEST(AnswerForms, EachStageTakesItsFormAndLengthOnly)
{
    for (const FormCase& c : kCases) {
        const zeltir::AnswerForm& form = zeltir::answerForm(c.stage);
        for (std::string_view text : c.taken) {
            EXPECT_TRUE(zeltir::hasAnswerForm(text, form)) << c.stage << ": " << text;
        }
        for (std::string_view text : c.refused) {
            EXPECT_FALSE(zeltir::hasAnswerForm(text, form)) << c.stage << ": " << text;
        }
    }
}

TEST(AnswerForms, FormLengthsAreTheStageTable)
{
    const int lengths[] = {10, 2, 7, 2, 5, 1, 1, 3, 5, 7, 24, 2, 8, 7, 4, 12, 9, 12, 8, 15};
    for (int stage = 1; stage <= 20; ++stage) {
        EXPECT_EQ(zeltir::answerForm(stage).length, lengths[stage - 1]) << stage;
        EXPECT_FALSE(zeltir::answerForm(stage).description.empty());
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

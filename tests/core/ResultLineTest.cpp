/*
 * Tests how ResultLine turns a participant's fields and progress into one text line, and how
 * ResultFileName turns a school into a file name. The parameterized cases encode the line with
 * toWindows1251 and compare it byte for byte against expected Windows-1251 bytes. The plain tests
 * compare UTF-8 text directly. The cases show that stage "0" swaps the stage and time part for " -
 * Зельтир не начат", and that empty fields still keep their double-space separators.
 */
#include "ResultLine.h"

#include "Windows1251.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace {

// One row of the parameterized suite: the input fields and progress plus the exact bytes the
// encoded line must equal.
struct LineCase
{
    // Names the generated test through the instantiation's lambda and labels the row in failure
    // output.
    const char* name;
    ParticipantFields fields;
    Progress progress;
    const char* windows1251;
};

// gtest finds this PrintTo by argument-dependent lookup, so a failing row prints only its name
// instead of a raw dump of its members.
void PrintTo(const LineCase& line, std::ostream* out)
{
    *out << line.name;
}

class ResultLineTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(ResultLineTest, EncodesByteForByte)
{
    const LineCase& line = GetParam();
    EXPECT_EQ(toWindows1251(ResultLine(line.fields, line.progress)), line.windows1251);
}

// The expected bytes are spelled out in Windows-1251, so no encoder is trusted here.
INSTANTIATE_TEST_SUITE_P(
    LineForms, ResultLineTest,
    ::testing::Values(
        LineCase{"LeftAtStage5",
                 {"А, Б", "7", "12"},
                 {"5", "00:14:09", "досрочно"},
                 "\xc0, \xc1  7  12  \xdd\xf2\xe0\xef \xb9"
                 "5  \xc2\xf0\xe5\xec\xff: 00:14:09 \xe4\xee\xf1\xf0\xee\xf7\xed\xee"},
        LineCase{"TimeRanOut",
                 {"А, Б", "7", "12"},
                 {"9", "00:52:40", "   Время истекло!"},
                 "\xc0, \xc1  7  12  \xdd\xf2\xe0\xef \xb9"
                 "9  \xc2\xf0\xe5\xec\xff: 00:52:40    \xc2\xf0\xe5\xec\xff "
                 "\xe8\xf1\xf2\xe5\xea\xeb\xee!"},
        LineCase{"LeftBeforeTheStart",
                 {"А, Б", "7", "12"},
                 {"0", "", ""},
                 "\xc0, \xc1  7  12 - \xc7\xe5\xeb\xfc\xf2\xe8\xf0 \xed\xe5 "
                 "\xed\xe0\xf7\xe0\xf2"},
        LineCase{"EmptyNamesAndClass",
                 {"", "", "3"},
                 {"0", "", ""},
                 "    3 - \xc7\xe5\xeb\xfc\xf2\xe8\xf0 \xed\xe5 \xed\xe0\xf7\xe0\xf2"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(ResultLine, PrintsTheFinishedLabelWhereTheStageStands)
{
    // The stage text is placed after "Этап №" unchanged, so a non-numeric label such as the
    // finished text appears in the stage's place.
    EXPECT_EQ(ResultLine({"А, Б", "7", "12"}, {"Зельтир завершен", "00:47:05", "досрочно"}),
              "А, Б  7  12  Этап №Зельтир завершен  Время: 00:47:05 досрочно");
}

TEST(ResultLine, LineBreaksInsideFieldsBecomeSpaces)
{
    // Every CR and every LF becomes one space. "А\r\nБ" therefore gives "А  Б", "7\n" gives "7 "
    // and then the two-space separator, and "1\r2" gives "1 2".
    EXPECT_EQ(ResultLine({"А\r\nБ", "7\n", "1\r2"}, {"0", "", ""}),
              "А  Б  7   1 2 - Зельтир не начат");
}

TEST(ResultFileName, KeepsTheSchoolAsOneComponent)
{
    // The school is put between "res_loc_" and ".txt" unchanged when it holds no separator.
    EXPECT_EQ(ResultFileName("12"), "res_loc_12.txt");
    EXPECT_EQ(ResultFileName(""), "res_loc_.txt");
    // Backslash, slash and colon each become '_', so the school can never name a subfolder or a
    // drive.
    EXPECT_EQ(ResultFileName("a\\b/c:d"), "res_loc_a_b_c_d.txt");
    // Dots are kept, but with the slashes replaced ".." is only part of one name, not a step up.
    EXPECT_EQ(ResultFileName("../../etc/x"), "res_loc_.._.._etc_x.txt");
    EXPECT_EQ(ResultFileName("Школа 5"), "res_loc_Школа 5.txt");
}

} // namespace
} // namespace zeltir

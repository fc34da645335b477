/*
 * Round-trips lines through the writer and the parser. Each case builds a line with ResultLine,
 * encodes it to Windows-1251, decodes it back, and parses it with parseResultLine against the
 * school recovered from the file name ResultFileName gives. Every field of the parsed entry must
 * then match the case. A second suite feeds lines the contest program never writes and requires
 * the exact refusal text, and a loop checks that every stage from 1 to 20 parses.
 */
#include "LineParser.h"

#include "Encoding.h"
#include "PathText.h"
#include "ResultFileReader.h"
#include "ResultLine.h"
#include "Windows1251.h"

#include <gtest/gtest.h>

namespace zeltir::standings {
namespace {

// A line as the contest program builds and encodes it, and what must be read back.
struct WrittenLine
{
    // Used as the test's name by the instantiation's name generator, so it must stay unique and
    // hold only letters, digits and underscores.
    const char* name;
    // Names, class and school as typed into the contest program; the parsed entry must give each
    // back unchanged.
    ParticipantFields fields;
    // Stage label, recorded time and ending text as passed to ResultLine; the recorded time must
    // come back as the same text.
    Progress progress;
    Reach reach;
    // Zero whenever reach is not Reach::Stage, as in the Finished and NeverStarted cases.
    int stage;
    // Seconds in the recorded time, with hours counted. For example, 00:58:01 gives 58·60 + 1 =
    // 3481, and 01:02:03 gives 3600 + 120 + 3 = 3723.
    int timeSeconds;
    Ending ending;
    bool noted; // names and class cannot be told apart for sure
};

// Lets gtest print a failing parameter as its case name instead of a dump of the struct's bytes.
void PrintTo(const WrittenLine& line, std::ostream* out)
{
    *out << line.name;
}

class ReadsWhatTheProgramWrites : public ::testing::TestWithParam<WrittenLine>
{
};

TEST_P(ReadsWhatTheProgramWrites, GivesBackEveryField)
{
    const WrittenLine& line = GetParam();
    // Same bytes as a file written by the contest program would hold, so the decoder runs on real
    // Windows-1251 input.
    const std::string bytes = toWindows1251(ResultLine(line.fields, line.progress));
    // The school is taken back from the file name made for it, so schools holding slashes, colons
    // or underscores also test the file-name round trip.
    const std::optional<std::string> fileSchool =
        schoolOfFileName(pathOf(ResultFileName(line.fields.school)));
    // ASSERT rather than EXPECT, because the optional is dereferenced below.
    ASSERT_TRUE(fileSchool);

    const DecodedText text = fromWindows1251(bytes);
    // Parsing a partly decoded line would test the decoder's losses rather than the parser.
    ASSERT_TRUE(text.complete);
    const auto parsed = parseResultLine(text.utf8, *fileSchool);
    // On failure, prints the decoded line and the parser's own reason, as the variant then holds a
    // LineError.
    ASSERT_TRUE(std::holds_alternative<ResultEntry>(parsed))
        << text.utf8 << ": " << std::get<LineError>(parsed).reason;
    const ResultEntry& entry = std::get<ResultEntry>(parsed);
    EXPECT_EQ(entry.names, line.fields.names);
    EXPECT_EQ(entry.schoolClass, line.fields.schoolClass);
    EXPECT_EQ(entry.school, line.fields.school);
    EXPECT_EQ(entry.reach, line.reach);
    EXPECT_EQ(entry.stage, line.stage);
    // Compared as text, so a run that never started must give back an empty time.
    EXPECT_EQ(entry.time, line.progress.recordedTime);
    EXPECT_EQ(entry.timeSeconds, line.timeSeconds);
    EXPECT_EQ(entry.ending, line.ending);
    // Expected true only in the TailInsideTheNames and TwoSpacesInsideTheNames cases.
    EXPECT_EQ(entry.ambiguousBoundary, line.noted);
}

// The ending text handed to ResultLine, leading spaces included; the parser must still report
// Ending::TimedOut for it.
constexpr const char* kTimedOut = "   Время истекло!";

// Worked times: 00:52:40 gives 3160 seconds and 00:47:05 gives 2825. A finished run keeps stage 0
// whatever its time, and a run that never started keeps both stage and seconds at 0 even when it
// timed out.
INSTANTIATE_TEST_SUITE_P(
    LineForms, ReadsWhatTheProgramWrites,
    ::testing::Values(WrittenLine{"Stage1AtTheStart",
                                  {"А, Б", "7", "12"},
                                  {"1", "00:00:00", "досрочно"},
                                  Reach::Stage,
                                  1,
                                  0,
                                  Ending::Early,
                                  false},
                      WrittenLine{"Stage20",
                                  {"А, Б", "11", "12"},
                                  {"20", "00:58:01", "досрочно"},
                                  Reach::Stage,
                                  20,
                                  3481,
                                  Ending::Early,
                                  false},
                      WrittenLine{"TimedOutOnStage9",
                                  {"А, Б", "7", "12"},
                                  {"9", "00:52:40", kTimedOut},
                                  Reach::Stage,
                                  9,
                                  3160,
                                  Ending::TimedOut,
                                  false},
                      WrittenLine{"Finished",
                                  {"А, Б", "7", "12"},
                                  {"Зельтир завершен", "00:47:05", "досрочно"},
                                  Reach::Finished,
                                  0,
                                  2825,
                                  Ending::Early,
                                  false},
                      WrittenLine{"FinishedThenTimedOut",
                                  {"А", "7", "12"},
                                  {"Зельтир завершен", "00:47:05", kTimedOut},
                                  Reach::Finished,
                                  0,
                                  2825,
                                  Ending::TimedOut,
                                  false},
                      // A clock left running after a failed write goes past the hour.
                      WrittenLine{"PastTheHour",
                                  {"А", "7", "12"},
                                  {"10", "01:02:03", "досрочно"},
                                  Reach::Stage,
                                  10,
                                  3723,
                                  Ending::Early,
                                  false},
                      WrittenLine{"LeftBeforeTheStart",
                                  {"А, Б", "7", "12"},
                                  {"0", "", ""},
                                  Reach::NeverStarted,
                                  0,
                                  0,
                                  Ending::NotStarted,
                                  false},
                      WrittenLine{"TimedOutBeforeTheStart",
                                  {"А", "7", "12"},
                                  {"", "", kTimedOut},
                                  Reach::NeverStarted,
                                  0,
                                  0,
                                  Ending::TimedOut,
                                  false},
                      WrittenLine{"AllFieldsEmpty",
                                  {"", "", ""},
                                  {"3", "00:10:00", "досрочно"},
                                  Reach::Stage,
                                  3,
                                  600,
                                  Ending::Early,
                                  false},
                      WrittenLine{"EmptyNamesAndClassNotStarted",
                                  {"", "", "3"},
                                  {"0", "", ""},
                                  Reach::NeverStarted,
                                  0,
                                  0,
                                  Ending::NotStarted,
                                  false},
                      WrittenLine{"SchoolWithSlashColonAndUnderscore",
                                  {"А", "7", "3/4:5\\6_7"},
                                  {"2", "00:01:00", "досрочно"},
                                  Reach::Stage,
                                  2,
                                  60,
                                  Ending::Early,
                                  false},
                      WrittenLine{"SchoolHoldingTheSeparators",
                                  {"А", "7", "12  Этап №3"},
                                  {"4", "00:01:00", "досрочно"},
                                  Reach::Stage,
                                  4,
                                  60,
                                  Ending::Early,
                                  false},
                      WrittenLine{"TailInsideTheNames",
                                  {"А  Этап №5  Время: 00:01:00 досрочно", "7", "12"},
                                  {"2", "00:03:00", "досрочно"},
                                  Reach::Stage,
                                  2,
                                  180,
                                  Ending::Early,
                                  true},
                      WrittenLine{"NotStartedTailInsideTheNames",
                                  {"А - Зельтир не начат", "7", "12"},
                                  {"6", "00:20:00", kTimedOut},
                                  Reach::Stage,
                                  6,
                                  1200,
                                  Ending::TimedOut,
                                  false},
                      WrittenLine{"TwoSpacesInsideTheNames",
                                  {"Иванов  Петров", "7", "12"},
                                  {"0", "", ""},
                                  Reach::NeverStarted,
                                  0,
                                  0,
                                  Ending::NotStarted,
                                  true}),
    [](const ::testing::TestParamInfo<WrittenLine>& info) { return std::string(info.param.name); });

// Each stage label is its plain decimal number, and the file school "12" matches the line's, so
// only the stage can make the parse fail.
TEST(LineParser, ReadsEveryStageNumber)
{
    for (int stage = 1; stage <= 20; ++stage) {
        const std::string label = std::to_string(stage);
        const auto parsed =
            parseResultLine(ResultLine({"А", "7", "12"}, {label, "00:10:00", "досрочно"}), "12");
        ASSERT_TRUE(std::holds_alternative<ResultEntry>(parsed)) << label;
        EXPECT_EQ(std::get<ResultEntry>(parsed).stage, stage);
    }
}

// One line the contest program never writes, the school its file name would give, and the exact
// reason the parser must report.
struct BadLine
{
    const char* name;
    const char* line;
    const char* fileSchool;
    const char* reason;
};

void PrintTo(const BadLine& line, std::ostream* out)
{
    *out << line.name;
}

class RefusesWhatTheProgramNeverWrites : public ::testing::TestWithParam<BadLine>
{
};

// Refusal must be a LineError whose reason matches the expected text exactly, so rewording a
// message fails this test.
TEST_P(RefusesWhatTheProgramNeverWrites, SaysWhy)
{
    const BadLine& line = GetParam();
    const auto parsed = parseResultLine(line.line, line.fileSchool);
    ASSERT_TRUE(std::holds_alternative<LineError>(parsed));
    EXPECT_EQ(std::get<LineError>(parsed).reason, line.reason);
}

// Expected for any line cut short, even one cut inside the time, as the CutInTheTime case shows.
constexpr const char* kNoEnding = "нет окончания «досрочно», «Время истекло!» или «Зельтир не "
                                  "начат»: строка оборвана или записана не программой";
// Covers a clock with fewer than two hour digits and one whose minutes reach 60; hours past 00 are
// accepted, as PastTheHour shows.
constexpr const char* kNoTime = "нет времени вида «  Время: ЧЧ:ММ:СС»";
// The parenthesised school is the one from the file name, not the one in the line.
constexpr const char* kWrongSchool = "школа в строке не та, что в имени файла («12»)";

// The stage must be written 1 to 20 without a leading zero, so 0, 05 and 21 are refused. An empty
// stage is allowed only together with an empty time, and that pair only with «Время истекло!». A
// class run into the school, as in 712, fails the school check.
INSTANTIATE_TEST_SUITE_P(
    Hostile, RefusesWhatTheProgramNeverWrites,
    ::testing::Values(
        BadLine{"Empty", "", "12", "пустая строка"},
        BadLine{"CutInTheStatus", "А  7  12  Этап №5  Время: 00:14:09 досро", "12", kNoEnding},
        BadLine{"CutInTheTime", "А  7  12  Этап №5  Время: 00:1", "12", kNoEnding},
        BadLine{"CutNotStartedTail", "А  7  12 - Зельтир не на", "12", kNoEnding},
        BadLine{"ShortClock", "А  7  12  Этап №5  Время: 0:14:09 досрочно", "12", kNoTime},
        BadLine{"SixtyMinutes", "А  7  12  Этап №5  Время: 00:60:00 досрочно", "12", kNoTime},
        BadLine{"NoStagePiece", "А  7  12  Время: 00:14:09 досрочно", "12", "нет «Этап №»"},
        BadLine{"Stage21", "А  7  12  Этап №21  Время: 00:14:09 досрочно", "12",
                "этап «21» не от 1 до 20"},
        BadLine{"StageWithLeadingZero", "А  7  12  Этап №05  Время: 00:14:09 досрочно", "12",
                "этап «05» не от 1 до 20"},
        BadLine{"StageZero", "А  7  12  Этап №0  Время: 00:14:09 досрочно", "12",
                "этап «0» не от 1 до 20"},
        BadLine{"StageWithoutTime", "А  7  12  Этап №5  Время:  досрочно", "12",
                "этап и время бывают пустыми только оба сразу"},
        BadLine{"TimeWithoutStage", "А  7  12  Этап №  Время: 00:14:09 досрочно", "12",
                "этап и время бывают пустыми только оба сразу"},
        BadLine{"EmptyStageLeftEarly", "А  7  12  Этап №  Время:  досрочно", "12",
                "без этапа и времени бывает только «Время истекло!»"},
        BadLine{"OtherSchool", "А  7  13  Этап №5  Время: 00:14:09 досрочно", "12", kWrongSchool},
        BadLine{"SchoolRunIntoClass", "А  712  Этап №5  Время: 00:14:09 досрочно", "12",
                kWrongSchool},
        BadLine{"SlashWhereTheFileHasNone", "А  7  1/2 - Зельтир не начат", "1_3",
                "школа в строке не та, что в имени файла («1_3»)"},
        BadLine{"NoSeparatorBeforeClass", "А7  12  Этап №5  Время: 00:14:09 досрочно", "12",
                "нет двух пробелов между именами и классом"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zeltir::standings

// The start-up sequence on a platform that records its calls, in a test program that carries no
// contest content.

#include "ProgramStart.h"

#include "ContentPack.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace zeltir {
namespace {

class RecordingStart : public ProgramStart
{
  public:
    std::vector<std::string> reports;
    int windowRuns = 0;

    void errorReport(const std::string& text) override { reports.push_back(text); }
    int runWindows(StageAnswers) override
    {
        ++windowRuns;
        return 0;
    }
};

TEST(ProgramStartTest, AProgramWithoutItsContentReportsItAndEndsBeforeAnyWindow)
{
    RecordingStart platform;
    EXPECT_EQ(runProgram(platform), 1);
    EXPECT_EQ(platform.reports,
              std::vector<std::string>{std::string(contentFaultMessage(ContentFault::Missing))});
    EXPECT_EQ(platform.windowRuns, 0);
}

TEST(ProgramStartTest, ADerivationThatCannotStartIsReportedWithItsReasonBeforeTheContentIsRead)
{
    RecordingStart platform;
    // Reported alone, although this program has no content either: no contest starts that could
    // not check an answer.
    EXPECT_EQ(
        runProgram(platform, [] { throw std::runtime_error("the library is older than 1.10.0"); }),
        1);
    EXPECT_EQ(platform.reports,
              std::vector<std::string>{"Проверка ответов не запускается, программа закрывается: "
                                       "the library is older than 1.10.0"});
    EXPECT_EQ(platform.windowRuns, 0);
}

} // namespace
} // namespace zeltir

// The start-up sequence on a platform that records its calls, in a test program that carries no
// contest content.

#include "ProgramStart.h"

#include "ContentPack.h"

#include <gtest/gtest.h>
#include <vector>

namespace zeltir::windowset {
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

} // namespace
} // namespace zeltir::windowset

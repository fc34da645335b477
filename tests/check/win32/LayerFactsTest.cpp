#include "LayerFacts.h"

#include "Checks.h"

#include <gtest/gtest.h>

namespace zeltir::check {
namespace {

// A 1366 × 768 screen at 144 dpi: the dpi rule's windows do not fit, so the program makes them
// smaller than the rule, and the check says so; on a roomy one they are as designed.
TEST(Win32LayerFacts, ASmallScreenAtALargeDpiGetsWindowsFittedBelowTheDpiRule)
{
    const LayerFacts facts = win32LayerFacts({144, {0, 0, 1366, 728}, {0, 0, 1366, 768}});
    EXPECT_TRUE(facts.screen.fitted);
    EXPECT_LT(facts.screen.percent, 150);
    const CheckLine line = screenLine(facts.screen);
    EXPECT_NE(line.text.find("Экран: рабочая область 1366 × 728, 144 dpi; окна "),
              std::string::npos)
        << line.text;
    EXPECT_NE(line.text.find("чтобы поместиться"), std::string::npos) << line.text;

    const LayerFacts roomy = win32LayerFacts({96, {0, 0, 1920, 1040}, {0, 0, 1920, 1080}});
    EXPECT_FALSE(roomy.screen.fitted);
    EXPECT_EQ(roomy.screen.percent, 100);
}

} // namespace
} // namespace zeltir::check

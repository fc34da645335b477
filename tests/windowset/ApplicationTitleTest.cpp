#include "ApplicationTitleRule.h"

#include <gtest/gtest.h>

namespace zeltir::windowset {
namespace {

TEST(ApplicationTitle, IsTheNameUpToItsFirstDotWithTheLettersAfterTheFirstInLowerCase)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"zeltir", "zeltir"},
        {"ZELTIR.EXE", "Zeltir"},
        {"Zeltir.Test.exe", "Zeltir"},
        {"zELTIR.bin", "zeltir"},
        {"ЗЕЛЬТИР.exe", "Зельтир"},
        {"ЁЛКА-ЎЗБЕК Ґ", "Ёлка-ўзбек ґ"},
        // Not a letter of the code page: kept.
        {"ZÄHLER", "ZÄhler"},
        {".hidden", ""},
    };
    for (const auto& [name, title] : cases) {
        EXPECT_EQ(applicationTitle(name), title) << name;
    }
}

} // namespace
} // namespace zeltir::windowset

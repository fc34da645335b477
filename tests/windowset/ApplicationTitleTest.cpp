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
        // Bytes that are not UTF-8 (an overlong "A", a lead byte before ASCII) stay as they are,
        // and what follows them is read on its own.
        {"Z\xc1\x81Q", "Z\xc1\x81q"},
        {"Z\xd0Q", "Z\xd0q"},
    };
    for (const auto& [name, title] : cases) {
        EXPECT_EQ(applicationTitle(name), title) << name;
    }
}

} // namespace
} // namespace zeltir::windowset

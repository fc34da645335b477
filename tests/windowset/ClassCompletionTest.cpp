#include "ClassCompletion.h"

#include <gtest/gtest.h>
#include <vector>

namespace zeltir::windowset {
namespace {

TEST(ClassCompletionTest, AppendsTheRestOfTheFirstItemThatBeginsWithTheTextIgnoringCase)
{
    const std::vector<std::string> items{"10", "11", "5а", "Пятый", "Abc", "1"};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1", "0"},     // the first item that begins with it, not the one that is it
        {"11", ""},     // an item itself
        {"5", "а"},     // a Cyrillic rest
        {"5А", ""},     // an item but for letter case
        {"пя", "тый"},  // Cyrillic letters of the other case
        {"ПЯТ", "ый"},  // and in capitals
        {"aB", "c"},    // Latin
        {"12", ""},     // no item begins with it
        {"Пятыйй", ""}, // longer than the item it begins with
        {"", ""},
    };
    for (const auto& [text, rest] : cases) {
        EXPECT_EQ(classCompletion(items, text), rest) << text;
    }
}

} // namespace
} // namespace zeltir::windowset

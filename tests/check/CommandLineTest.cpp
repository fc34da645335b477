/*
 * Runs parseCall over a table of argument lists and checks the kind of each call and, for refused
 * ones, the exact problem text. It then checks the folder and the rest that a call keeps, and the
 * start of the usage text.
 */
#include "CommandLine.h"

#include "Gather.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace zeltir::check {
namespace {

// The calls both builds take and refuse, with the same words.
TEST(CommandLine, TakesNoneOrOneFolderAndSaysWhatIsWrongWithAnyOtherCall)
{
    const testing::TempFolder folder;
    const std::string here = textOf(folder.path());
    // A path inside the temporary folder that is never created, so it must be refused as missing,
    // with its path quoted.
    const std::string missing = textOf(folder.path() / "нет");
    using Kind = Call::Kind;
    const struct
    {
        std::vector<std::string> arguments;
        Kind kind;
        std::string problem;
    } cases[] = {
        {{}, Kind::Window, ""},
        {{here}, Kind::Console, ""},
        {{"--help"}, Kind::Help, ""},
        {{"-h"}, Kind::Help, ""},
        {{"--help", here}, Kind::Wrong, "после --help ничего не нужно"},
        {{here, here}, Kind::Wrong, "нужна одна папка, а дано 2"},
        {{"--bogus"}, Kind::Wrong, "неизвестный ключ --bogus"},
        {{missing}, Kind::Wrong, "нет такой папки: " + missing},
        {{"--try-lock", here, "probe"}, Kind::TryLock, ""},
    };
    for (const auto& c : cases) {
        const Call call = parseCall(c.arguments);
        EXPECT_EQ(call.kind, c.kind) << c.arguments.size();
        // The problem text is compared only for refused calls.
        if (c.kind == Kind::Wrong) {
            EXPECT_EQ(call.problem, c.problem);
        }
    }
    EXPECT_EQ(parseCall({here}).folder, folder.path());
    // After --try-lock, every remaining argument is kept in rest, in its original order.
    EXPECT_EQ(parseCall({"--try-lock", here, "probe"}).rest,
              (std::vector<std::string>{here, "probe"}));
    EXPECT_TRUE(
        usageText("zeltir-check.exe").starts_with("Использование: zeltir-check.exe [ПАПКА]\n"));
}

} // namespace
} // namespace zeltir::check

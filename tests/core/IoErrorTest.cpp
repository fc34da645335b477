/*
 * Checks IoError's report text for each contest code, and the rule by which errorReportText adds a
 * full stop only when the last character sorts after '.'.
 */
#include "IoError.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>

namespace zeltir {
namespace {

TEST(IoErrorText, AddsAFullStopAfterTheMessage)
{
    EXPECT_EQ(IoError(kFileNotFound).reportText(), "File not found.");
    EXPECT_EQ(IoError(kInvalidFileName).reportText(), "Invalid filename.");
    EXPECT_EQ(IoError(kTooManyOpenFiles).reportText(), "Too many open files.");
    EXPECT_EQ(IoError(kAccessDenied).reportText(), "File access denied.");
    // Code 101 has a message of its own, while kFileLocked and kDiskFull fall back to the numbered
    // "I/O error" form.
    EXPECT_EQ(IoError(101).reportText(), "Disk full.");
    EXPECT_EQ(IoError(kFileLocked).reportText(), "I/O error 32.");
    EXPECT_EQ(IoError(kDiskFull).reportText(), "I/O error 112.");
}

TEST(ErrorReportText, EndsInAFullStopOnlyWhenTheLastCharacterSortsAfterIt)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Stopped", "Stopped."},
        {"Stopped.", "Stopped."},
        // "!" and "-" sort before ".", "/" and every Cyrillic letter after it.
        {"Stopped!", "Stopped!"},
        {"code 5-", "code 5-"},
        {"C:/", "C:/."},
        {"Диск отключён", "Диск отключён."},
        {"", ""},
    };
    // An empty message stays empty, because there is no last character to compare.
    for (const auto& [message, report] : cases) {
        EXPECT_EQ(errorReportText(std::string(message)), report) << message;
    }
}

} // namespace
} // namespace zeltir

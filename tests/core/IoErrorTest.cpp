#include "IoError.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace {

TEST(IoErrorText, AddsAFullStopAfterTheMessage)
{
    EXPECT_EQ(IoError(kFileNotFound).reportText(), "File not found.");
    EXPECT_EQ(IoError(kInvalidFileName).reportText(), "Invalid filename.");
    EXPECT_EQ(IoError(kTooManyOpenFiles).reportText(), "Too many open files.");
    EXPECT_EQ(IoError(kAccessDenied).reportText(), "File access denied.");
    EXPECT_EQ(IoError(101).reportText(), "Disk full.");
    EXPECT_EQ(IoError(kFileLocked).reportText(), "I/O error 32.");
    EXPECT_EQ(IoError(kDiskFull).reportText(), "I/O error 112.");
}

} // namespace
} // namespace zeltir

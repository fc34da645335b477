#pragma once

#include "CheckRun.h"
#include "CheckWindowIds.h"

#include <filesystem>

namespace zeltir::check {

// The check's one window on Win32: the verdict first, the fingerprint large, then each check's
// line and where the report went. It shows the lines as soon as they are known and runs the
// clock check on a Win32 timer meanwhile; when the clock is done, the report is written and the
// verdict shown. Returns the exit code once the window is closed.
int runCheckWindow(const std::filesystem::path& folder);

} // namespace zeltir::check

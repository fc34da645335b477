#pragma once

#include "IoError.h"

namespace zeltir {

// The result writer's failure for a system errno, in the contest's codes.
IoError ioErrorFromErrno(int error);

} // namespace zeltir

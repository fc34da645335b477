// libFuzzer entry: any bytes as the registration texts and progress of a run.

#include "FuzzInput.h"
#include "ResultInputCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zeltir::testing::checkFuzzInput(zeltir::testing::resultInputViolation, data, size);
}

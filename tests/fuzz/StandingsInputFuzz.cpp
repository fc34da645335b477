// libFuzzer entry: any bytes as one or more result files for the standings tool.

#include "FuzzInput.h"
#include "StandingsInputCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zeltir::testing::checkFuzzInput(zeltir::testing::standingsInputViolation, data, size);
}

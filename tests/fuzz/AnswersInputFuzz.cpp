// libFuzzer entry: any bytes as an organiser's answers.txt.

#include "AnswersInputCheck.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zeltir::testing::checkFuzzInput(zeltir::testing::answersInputViolation, data, size);
}

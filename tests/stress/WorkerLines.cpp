/*
 * Builds the exact bytes a stress worker writes for each line, which readLedger compares byte for
 * byte with what the file holds.
 */
#include "WorkerLines.h"

#include "Windows1251.h"

namespace zeltir::testing {

std::string workerNames(int worker, int line, std::size_t filler)
{
    const std::size_t length = filler + static_cast<std::size_t>(worker * 131 + line * 17) % 400;
    std::string names = "w" + std::to_string(worker) + "#" + std::to_string(line) + " ";
    for (std::size_t i = 0; i < length; ++i) {
        names += "Ж";
    }
    return names;
}

std::string workerRecord(int worker, int line, const std::string& school, std::size_t filler)
{
    return toWindows1251(workerNames(worker, line, filler) + "  7  " + school +
                         " - Зельтир не начат") +
           "\r\n";
}

} // namespace zeltir::testing

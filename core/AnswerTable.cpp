/*
 * Derives the digests of all stage answers and the master code into one table. It splits the
 * derivations between the calling thread and one extra thread, and rethrows any failure only after
 * both threads finish.
 */
#include "AnswerDigests.h"

#include <exception>
#include <functional>
#include <thread>

namespace zeltir {

AnswerTable deriveAnswerTable(const std::array<std::string_view, kStageCount>& stageAnswers,
                              std::string_view masterCode,
                              const std::array<std::uint8_t, kAnswerSaltSize>& salt,
                              DerivationCost cost, const DigestDerivation& derive)
{
    AnswerTable table{salt, cost, {}, {}};
    // The stages in order, then the master code: the odd places on one thread, the even on another.
    const auto deriveEvery = [&](std::size_t first, std::exception_ptr& failure) {
        try {
            for (std::size_t i = first; i <= stageAnswers.size(); i += 2) {
                const std::string_view text =
                    i < stageAnswers.size() ? stageAnswers[i] : masterCode;
                AnswerDigest& digest =
                    i < stageAnswers.size() ? table.stageDigests[i] : table.masterCodeDigest;
                digest = derive(text, table.salt, cost);
            }
        } catch (...) {
            failure = std::current_exception();
        }
    };
    std::exception_ptr failures[2];
    std::thread second(deriveEvery, 1, std::ref(failures[1]));
    deriveEvery(0, failures[0]);
    // The join must come before any rethrow, because destroying a joinable std::thread terminates
    // the program. If both threads fail, the first thread's exception is the one thrown.
    second.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
    return table;
}

} // namespace zeltir
